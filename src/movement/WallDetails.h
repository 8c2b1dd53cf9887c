#pragma once

#include "platform/core/Vector2.h"

#include <string>

namespace lodestar {

// Wall slides and wall jumps.
struct WallDetails {
    bool canWallJump = false;
    bool canWallSlide = false;
    // Pressing jump while holding a wall jumps at once.
    bool easyWallJump = true;
    // A wall jump pushes away from the wall.
    bool wallJumpOnlyInOppositeDirection = true;
    // Wall-slide speed as a share of the terminal velocity.
    float wallSlideGravityFactor = 0.33f;
    // Seconds of the push away from the wall.
    float oppositeDirectionTime = 0.5f;
    // Extra reach of the side probes for walls.
    float wallSlideAdditionalDistance = 0.05f;
    // Seconds after touching a wall in which a wall jump may still start.
    float wallJumpTime = 0.33f;
    // x: extra reach, y: raise of the test that the wall goes on above the probe.
    Vector2 edgeDetectionOffset;
    // Tag a wall must carry for sliding; for wall jumps an empty tag allows any wall. Empty is none.
    std::string wallJumpTag;
    // Velocity of a wall jump: x away from the wall, y up.
    Vector2 wallJumpSpeed;
};

}  // namespace lodestar
