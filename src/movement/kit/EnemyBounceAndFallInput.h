#pragma once

#include "movement/RaycastCharacterInput.h"
#include "platform/core/Ref.h"

namespace lodestar {

class EnemyBounceAndFall;

// The bouncing walker's input: it wakes the walker once the camera comes within senseDistance, then
// walks one way and turns round whenever the walker has stood still for longer than bounceThreshold
// (it walked into something).
class EnemyBounceAndFallInput : public RaycastCharacterInput {
public:
    float senseDistance = 0.0f;
    // -1 left, 1 right.
    float direction = -1.0f;
    // Upward speed given to whoever stomps the walker.
    float bounceVelocity = 5.0f;
    // How long the walker is stunned while it dies.
    float stunTime = 0.5f;
    Ref<EnemyBounceAndFall> me;
    float bounceTimer = 0.0f;
    float bounceThreshold = 0.05f;

    void Update() override;
};

}  // namespace lodestar
