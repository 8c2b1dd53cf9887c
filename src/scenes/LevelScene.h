#pragma once

namespace lodestar {

// "06_LevelScene", the level a person plays. The loading scene "03_LoadingScene" adds it on top of
// itself once the mine is generated or loaded, and stays underneath with the mine's objects (the
// tile layers, MineManager, the fog, the map serializer) and the objects kept across scenes.
//
// The scene holds the character (controller, input sources, model with its animator and ragdoll,
// health, the trigger body that the mine's pickups and blocks see), the player hub with its eight
// siblings, the level's physics set-up, the camera with its map mode, the fog's display and the sky,
// the heads-up display, the inventory bar, the message windows, the shop and the statistics window,
// and the map's and the ragdoll's labels. Start order is declared on the types (the display
// and pop-ups before the hub, the backpack before it, the tanks after; the camera and the labels after
// the controller), so the builder adds them in any order.
class LevelScene {
public:
    static constexpr const char* kName = "06_LevelScene";
};

}  // namespace lodestar
