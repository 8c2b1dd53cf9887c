#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class Camera;

// What the sandbox scenes (the platform park, the controller kit) share: a cave drawn as rows of
// characters, cell (r, c) centred at (c + 0.5, -r - 0.5), its rock, and a camera kept inside it.
class CaveScene {
public:
    static std::vector<std::string> Rows(std::string_view map);
    static Vector3 Centre(int row, int column);
    // The centre of the first cell holding mark; the origin when there is none.
    static Vector3 Find(const std::vector<std::string>& rows, char mark);
    // '#' cells as one world's rock on the ground layer, every other inner cell as its cave wall behind.
    static void BuildRock(const std::vector<std::string>& rows, const std::string& world);
    // The main camera, far enough back to see viewHeight units from top to bottom.
    static Camera* BuildCamera(float viewHeight);
    // The camera closes on target, or jumps there with snap, keeping its view inside min..max.
    static void Follow(Camera& view, Vector3 target, Vector2 min, Vector2 max, bool snap);
    // The player's air and fuel, refilled whenever half is gone: the sandboxes are for moving about.
    static void TopUpTanks();
};

}  // namespace lodestar
