#pragma once

#include <cstdint>

namespace lodestar {

// The variants of the Boundary row of the mine brush table.
enum class BoundaryTileType_ENUM : int32_t {
    SkyBoundary = 0,
    StoneBoundary = 1,
    MountainEdgeLeftBoundary = 2,
    MountainEdgeRightBoundary = 3,
};

}  // namespace lodestar
