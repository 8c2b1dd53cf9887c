#pragma once

#include <cstdint>

namespace lodestar {

// Kinds of normal mine tiles: the four crust bands from the top down, stone that falls when
// unsupported and stone that stays, and the sloping surface cells at the mine's sides.
enum class TileType_ENUM : int32_t {
    Boundary = 0,
    SkySurface = 1,
    GroundSurface = 2,
    Ground0 = 3,
    Ground1 = 4,
    Ground2 = 5,
    Ground3 = 6,
    StoneFall = 7,
    StoneNoFall = 8,
    MountainEdgeLeft = 9,
    MountainEdgeRight = 10,
    _Invalid = 63,
};

}  // namespace lodestar
