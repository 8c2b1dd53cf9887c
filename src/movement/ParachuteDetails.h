#pragma once

#include "platform/core/Vector2.h"

namespace lodestar {

// The parachute; every value comes from the scene.
struct ParachuteDetails {
    // Highest vertical velocity while open.
    float maxParachuteFallSpeed = 0.0f;
    // Vertical acceleration while open, in place of gravity.
    float gravityOverride = 0.0f;
    // x: share of horizontal speed lost; y: share of terminal velocity and jump velocity lost.
    Vector2 windResistance;
};

}  // namespace lodestar
