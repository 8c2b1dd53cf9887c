#pragma once

#include <cstdint>

namespace lodestar {

// What a stun suspends besides the input.
enum class StunType : int32_t {
    STOP_INPUT_ONLY = 0,
    STOP_INPUT_AND_X_MOVEMENT = 1,
    STOP_INPUT_AND_Y_MOVEMENT = 2,
    STOP_INPUT_AND_ALL_MOVEMENT = 3,
};

}  // namespace lodestar
