#pragma once

#include <cstdint>

namespace lodestar {

// Kinds of background-layer tiles: the plain wall and the edges under the slopes.
enum class BackgroundTileType_ENUM : int32_t {
    Background = 0,
    BackgroundLeftEdge = 1,
    BackgroundRightEdge = 2,
};

}  // namespace lodestar
