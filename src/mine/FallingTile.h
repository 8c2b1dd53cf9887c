#pragma once

#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

namespace lodestar {

class TileSystem;
class Transform;

// The steps the falling-tile components share: one step of their simple gravity, and carrying a
// tile's entry from the cell it leaves into the next one.
class FallingTile {
public:
    // How a tile falls.
    struct Motion {
        float mass = 1.0f;
        float terminalVelocity = 3.0f;
        float maxFrameTime = 0.033f;
        // The support ray cast after the step: on a hit the object snaps to its cell of snapLayer.
        float rayLength = 0.5f;
        int rayMask = -1;
    };

    // One fall step of at most maxFrameTime: the speed is held at the terminal velocity while
    // velocity.y itself keeps growing, so one step never moves more than 0.1 (and never skips a cell).
    // pivot is where the object sits from its cell's centre.
    static void Step(Transform& object, Vector3& velocity, const Motion& motion, const TileSystem& snapLayer,
                     const Vector3& pivot = Vector3::zero());
    // Copies the record of `from` (brush, variation, rotation, flags and the attached object) into `to`
    // and empties `from` without destroying the object. False, changing nothing, when `from` is empty
    // or another tile holds `to`.
    static bool MoveEntry(TileSystem& layer, TileIndex from, TileIndex to);
    // A support column standing over a cell a tile just left grows down into it (rows above 1 only,
    // and only a Support item tile counts).
    static void ExtendSupportInto(TileIndex vacated);
};

}  // namespace lodestar
