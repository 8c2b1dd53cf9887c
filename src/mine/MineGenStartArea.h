#pragma once

#include <cstdint>

namespace lodestar {

// Where the start area with the facilities lies on the surface.
enum class MineGenStartArea : int32_t {
    LEFT = 0,
    MIDDLE = 1,
    RIGHT = 2,
    _MAX = 3,
};

}  // namespace lodestar
