#pragma once

#include <cstdint>

namespace lodestar {

// Phases of a ledge hang.
enum class LedgeHangingState : int32_t {
    TRANSITION = 0,
    HANG = 1,
    CLIMBING = 2,
    FINISHED = 3,
};

}  // namespace lodestar
