#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

class Camera;
class FOWImageEffect;
class FOWSystem;

// The fog of war's scene values and display, for the scene builders. The loading scene makes the fog
// with the mine (LoadingScene::BuildMine); the level puts the display on its main camera and a
// FOWRevealer on the flashlight.
class FogOfWarBuilder {
public:
    // Sets the fog's values for the mine whose top-left corner is mineTopLeft and places it so that
    // texel (column, textureSize_y - 1 - row) lies over cell (row, column). Call it before the fog wakes.
    static void PlaceOverMine(FOWSystem& fog, const Vector3& mineTopLeft);
    // Draws the fog over the camera's picture.
    static FOWImageEffect* AddDisplay(Camera& camera);
};

}  // namespace lodestar
