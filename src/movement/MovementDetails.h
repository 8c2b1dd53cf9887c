#pragma once

#include "movement/MovementStyle.h"

namespace lodestar {

// Walking, running, drag and the vertical speed limit.
struct MovementDetails {
    float walkSpeed = 3.0f;
    float runSpeed = 5.0f;
    MovementStyle movementStyle = MovementStyle::PHYSICS_LIKE;
    // In the digital styles, airborne movement uses the run speed.
    bool jumpAtRunSpeed = false;
    // Input x is doubled, so full input runs (the running shoes).
    bool alwaysRun = false;
    // Horizontal acceleration per unit of input (PHYSICS_LIKE).
    float acceleration = 75.0f;
    // Ground drag rate per second: the speed is multiplied by 1 - drag x step.
    float drag = 1.15f;
    // Lowest vertical velocity; negative is down.
    float terminalVelocity = -12.0f;
    // Velocities at or below this size are not applied; also the contact tolerance of side and head probes.
    float skinSize = 0.001f;
    // Gravity multiplier.
    float mass = 1.0f;
};

}  // namespace lodestar
