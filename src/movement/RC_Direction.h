#pragma once

#include <cstdint>

namespace lodestar {

// Which way a probe points, and which side of the character a ledge or wall is on.
enum class RC_Direction : int32_t {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
};

}  // namespace lodestar
