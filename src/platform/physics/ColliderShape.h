#pragma once

#include "platform/core/Vector2.h"

namespace lodestar {

// One collider's shape in the x-y plane: a box (centre, angle in radians, half size) or a circle.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 center;
    float angle = 0.0f;
    Vector2 halfSize;
    float radius = 0.0f;
};

}  // namespace lodestar
