/*
 * Gives SaveStore one handler per record type, tying the type to the code that writes and reads
 * its fields. A further record type used in a SaveKey needs its own line here.
 */
#include "game/SaveTypes.h"

#include "game/InventoryItemSaveType.h"
#include "game/OreDataSaveType.h"
#include "game/PlayerStatisticsSaveType.h"
#include "game/TileSystemDataFoWSaveType.h"
#include "game/TileSystemDataSaveType.h"
#include "platform/save/SaveStore.h"

namespace lodestar {

void RegisterSaveTypes() {
    SaveStore::RegisterType<InventoryItem>(std::make_unique<InventoryItemSaveType>());
    SaveStore::RegisterType<OreData>(std::make_unique<OreDataSaveType>());
    SaveStore::RegisterType<PlayerStatistics>(std::make_unique<PlayerStatisticsSaveType>());
    SaveStore::RegisterType<TileSystemData>(std::make_unique<TileSystemDataSaveType>());
    SaveStore::RegisterType<TileSystemDataFoW>(std::make_unique<TileSystemDataFoWSaveType>());
}

}  // namespace lodestar
