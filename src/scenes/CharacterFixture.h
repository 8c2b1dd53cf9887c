#pragma once

#include "platform/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class GameObject;

// A small test ground for the character, drawn as an ASCII grid: row 0 at the top, cell (r, c)
// centred at (c + 0.5, -r - 0.5). '#' solid ground, '=' a pass-through platform, 'H' a ladder piece,
// 'P' where the character starts, '.' empty. Rows may differ in length.
class CharacterFixture {
public:
    std::vector<std::string> rows;
    int startRow = -1;
    int startColumn = -1;

    // False with a message naming the line and column of the first fault.
    static bool Parse(std::string_view text, CharacterFixture& fixture, std::string& error);
    static bool Load(const std::string& path, CharacterFixture& fixture, std::string& error);

    // Centre of the 'P' cell.
    Vector3 StartPosition() const;
    // Builds the ground as one tile layer, each '=' as a platform and each column run of 'H' as one
    // ladder. Returns the number of colliders made.
    int Build() const;

    // A ladder of `pieces` cells in the column centred at x, its top at topY: climbable rungs every
    // 0.125 (a probe starting inside a collider sees nothing, so a solid piece could not be climbed)
    // and a thin top step flush with the top. The top step is on the climbable layer too, so its hits
    // are not grounded feet and the climb down from the top can start. Returns the ladder object.
    static GameObject* BuildLadder(float x, float topY, int pieces);
};

}  // namespace lodestar
