#pragma once

namespace lodestar {

// Ground, double and held jumps.
struct JumpDetails {
    bool canDoubleJump = false;
    float jumpVelocity = 10.0f;
    float doubleJumpVelocity = 8.0f;
    // Seconds after a jump before another jump from the ground.
    float jumpTimer = 0.2f;
    // Longest time holding jump adds lift.
    float jumpHeldTime = 0.25f;
    // Lift rate while jump is held, scaled by the share of jumpHeldTime left.
    float jumpFrameVelocity = 25.0f;
    // Horizontal drag rate in the air and after a jump.
    float drag = 1.005f;
    // Below this vertical velocity the state is FALLING.
    float fallVelocity = -1.0f;
    // Share of the ridden platform's velocity added to a jump.
    float inheritParentVelocityFactor = 0.0f;
};

}  // namespace lodestar
