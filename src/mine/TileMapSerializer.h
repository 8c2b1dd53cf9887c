#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lodestar {

// Saves the mine's tile layers into the level file and rebuilds them from there.
class TileMapSerializer : public Component {
public:
    // Starts before the generator, which starts the load.
    static constexpr int kExecutionOrder = -10;

    // Rebuilds the map of the slot's level file, then sets MineManager::MapLoaded.
    Routine LoadTileSystems(int slot, int level);
};

}  // namespace lodestar
