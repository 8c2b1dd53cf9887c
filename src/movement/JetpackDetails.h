#pragma once

namespace lodestar {

// The jetpack; the fuel tank switches it on and off.
struct JetpackDetails {
    bool jetpackEnabled = false;
    float jetpackTimer = 0.2f;
    float jetpackHeldTime = 0.25f;
    // Vertical acceleration, units per second per second.
    float jetpackFrameVelocity = 25.0f;
    // Horizontal speed cap in the JETPACK state (PHYSICS_LIKE).
    float jetpackHorizontalVelocity = 6.0f;
    // Horizontal drag rate while the jetpack is asked for.
    float drag = 1.005f;
};

}  // namespace lodestar
