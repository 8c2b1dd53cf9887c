#pragma once

#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

// Ladders and ropes.
struct ClimbDetails {
    // A ladder touched while not standing on ground is grabbed without vertical input.
    bool autoStick = false;
    bool allowClimbing = true;
    // Climbing speed up and down.
    float speed = 2.5f;
    // Sideways speed while climbing.
    float horizontalSpeed = 1.5f;
    // Feet probes that must touch a ladder to hold on to it.
    int32_t collidersRequired = 3;
    float ropeVelocityFactor = 1.33f;
    // Read by ropes.
    float ropeSwingForce = 1.5f;
    // Seconds of the climb over a ladder top, and of the climb down onto a ladder from its top.
    float climbTopAnimationTime = 1.5f;
    float climbTopDownAnimationTime = 1.5f;
    // y: the height of those climbs.
    Vector3 climbOffset;
};

}  // namespace lodestar
