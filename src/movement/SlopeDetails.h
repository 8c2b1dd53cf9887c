#pragma once

namespace lodestar {

// Tilting the character to follow the ground.
struct SlopeDetails {
    bool allowSlopes = false;
    // Extra reach of the feet probes in the full feet step.
    float slopeLookAhead = 0.5f;
    // Share of the measured slope applied per step.
    float rotationSpeed = 0.25f;
    // Largest tilt, degrees.
    float maxRotation = 45.0f;
};

}  // namespace lodestar
