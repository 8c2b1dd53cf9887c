#pragma once

#include <cstdint>

namespace lodestar {

// How horizontal input drives the speed: accelerated, or set at once (with or without coasting).
enum class MovementStyle : int32_t {
    PHYSICS_LIKE = 0,
    DIGITAL = 1,
    DIGITAL_WITH_SLIDE = 2,
};

}  // namespace lodestar
