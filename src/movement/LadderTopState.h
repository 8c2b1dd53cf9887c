#pragma once

#include <cstdint>

namespace lodestar {

// Phases of the climb over a ladder's top and of the climb down onto it.
enum class LadderTopState : int32_t {
    CLIMBING_UP = 0,
    FINISHED_UP = 1,
    CLIMBING_DOWN = 2,
    CLIMBING_DOWN_ACTION = 3,
    CLIMBING_DOWN_PAUSE = 4,
    FINISHED_DOWN = 5,
};

}  // namespace lodestar
