#pragma once

#include <cstdint>

namespace lodestar {

// Which input source the controller reads.
enum class InputControlType : int32_t {
    TOUCH_CONTROLS = 0,
    KEYBOARD_CONTROLS = 1,
};

}  // namespace lodestar
