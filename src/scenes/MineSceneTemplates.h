#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Prefab.h"

namespace lodestar {

class MineGenerator;
class MineManager;

// Scene data of the loading scene's mine: the ore pickups, the dynamite charge, the prospector bot, the
// effects the mine hands out through the particle spawner, and each brush set's spawner.
class MineSceneTemplates {
public:
    // A loose pickup of one kind: its look, its Ore, and (all but the map) a body that is pushed up and
    // spun when it drops.
    static Prefab OrePickup(TileOre_ENUM kind);
    // The mine manager's templates: pickups, the dropped bag, charge, bot and effects.
    static void SetUpMineManager(MineManager& manager);
    // The generator's spawners and ground effects, one per brush set.
    static void SetUpGeneratorEffects(MineGenerator& generator);
};

}  // namespace lodestar
