#pragma once

#include "movement/LadderCollider.h"

namespace lodestar {

// The top piece of a ladder: ground to walk over, or the way down onto the ladder.
class TopStepPlatform : public LadderCollider {
public:
    // The character currently treats the top step as ground.
    bool actAsGround = true;

    bool overrideX() const override { return !actAsGround; }
    // Ground unless the character climbs or presses down; either way it rides the step.
    Transform* ParentOnStand(RaycastCharacterController& character) override;
};

}  // namespace lodestar
