// libFuzzer target for the save-file reader: every typed read, the dump and the rewrite of whatever
// bytes it is given. Built and run by scripts/fuzz.

#include "game/SaveTypes.h"
#include "mine/OreData.h"
#include "mine/TileSystemData.h"
#include "mine/TileSystemDataFoW.h"
#include "platform/save/SaveDump.h"
#include "platform/save/SaveFile.h"
#include "player/InventoryItem.h"
#include "player/PlayerStatistics.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace lodestar;

namespace {

void ReadEveryWay(const SaveFile& file, const std::string& tag) {
    std::string e;
    file.ReadValue<bool>(tag, e);
    file.ReadValue<int32_t>(tag, e);
    file.ReadValue<int64_t>(tag, e);
    file.ReadValue<float>(tag, e);
    file.ReadValue<TileOre_ENUM>(tag, e);
    file.ReadValue<Vector2>(tag, e);
    file.ReadValue<Vector3>(tag, e);
    file.ReadValue<PlayerStatistics>(tag, e);
    file.ReadValue<InventoryItem>(tag, e);
    file.ReadBytes(tag, e);
    file.ReadList<TileOre_ENUM>(tag, e);
    file.ReadList<std::string>(tag, e);
    file.ReadList<Vector3>(tag, e);
    file.ReadList<TileSystemData>(tag, e);
    file.ReadList<OreData>(tag, e);
    file.ReadList<InventoryItem>(tag, e);
    file.ReadList<TileSystemDataFoW>(tag, e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterSaveTypes(), true);
    (void)registered;
    SaveFile file(std::vector<uint8_t>(data, data + size));
    for (const SaveEntry& entry : file.Records()) ReadEveryWay(file, entry.tag);
    ReadEveryWay(file, "TileDataList");
    SaveDump::Describe(file);
    // Whatever the store writes back from a damaged file must be sound.
    for (const SaveEntry& entry : file.Records()) {
        SaveFile rewritten(file.Without(entry.tag));
        if (!rewritten.Damage().empty() || rewritten.Find(entry.tag) != nullptr) __builtin_trap();
    }
    return 0;
}
