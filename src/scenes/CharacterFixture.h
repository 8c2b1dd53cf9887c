#pragma once

#include "platform/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

class GameObject;

// A small test ground for the character, drawn as an ASCII grid: row 0 at the top, cell (r, c)
// centred at (c + 0.5, -r - 0.5). Rows may differ in length. The cells:
//   '#' solid ground            '=' a pass-through platform (a slab at the top of the cell)
//   'L' a ladder piece: a column run of 'L' is one ladder, its top step flush with the run's top
//   'R' a rope anchor at the top of the cell, a rope of six half-cell segments hanging below it
//   '^' a springboard block     'K' a kill box block (both solid cells)
//   'F' a falling slab          'D' a decaying slab (solid slabs at the top of the cell)
//   'P' where the character starts, '.' empty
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
    // Builds the ground as one tile layer and every other cell as its object. Returns the number of
    // colliders made.
    int Build() const;

    // A ladder of `pieces` cells in the column centred at x, its top at topY: climbable rungs every
    // 0.125 (a probe starting inside a collider sees nothing, so a solid piece could not be climbed)
    // and a thin top step flush with the top. The top step is on the climbable layer too, so its hits
    // are not grounded feet and the climb down from the top can start. Returns the ladder object.
    static GameObject* BuildLadder(float x, float topY, int pieces);
    // A rope hanging from a fixed point: `segments` hinged bodies of `segmentLength`, each with a
    // climbable part wide enough for the three feet. Returns the rope object (its RopeControl).
    static GameObject* BuildRope(const Vector3& anchor, int segments, float segmentLength = 0.5f);
    // A box on a physics layer, its centre and size in world units.
    static GameObject* BuildBox(const char* name, const char* layer, const Vector3& centre, const Vector3& size);

    static constexpr int kRungsPerPiece = 8;
    static constexpr int kRopeSegments = 6;
};

}  // namespace lodestar
