#pragma once

namespace lodestar {

// What a painted cell adds to its layer's collider.
enum class BrushCollider {
    None,  // walk-through cells: sky, background, ladders, stations
    Box,   // one 1 x 1 box
};

}  // namespace lodestar
