#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Prefab.h"

namespace lodestar {

class MineGenerator;
class MineManager;
class TeleportSurface;
class UIManager_HUD;
struct Vector3;

// Scene data of the loading scene's mine: the ore pickups, the dynamite charge, the prospector bot, the
// effects the mine hands out through the particle spawner, and each brush set's spawner.
class MineSceneTemplates {
public:
    // A loose pickup of one kind: its look, its Ore, and (all but the map) a body that is pushed up and
    // spun when it drops.
    static Prefab OrePickup(TileOre_ENUM kind);
    // The bag a dying player leaves: a body that rests on the ground (and is thrown by blasts); the
    // character's trigger touching it takes the ore back.
    static Prefab DroppedBag();
    // The teleporter's node: an arch with a swirl over a cell, whose trigger the character stands in.
    static Prefab TeleporterNode();
    // The teleporter's pad on the surface at `position` (where the character arrives), with the node
    // template; the pad stays hidden until the first node is placed. The display's two teleport
    // buttons are bound to it: the surface button down to the node, the node button back up.
    static TeleportSurface* BuildTeleportSurface(const Vector3& position, UIManager_HUD* hud);
    // The mine manager's templates: pickups, dropped bag, charge, bot and effects.
    static void SetUpMineManager(MineManager& manager);
    // The generator's spawners and ground effects, one per brush set.
    static void SetUpGeneratorEffects(MineGenerator& generator);
};

}  // namespace lodestar
