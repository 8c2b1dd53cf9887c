#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// On the player's model: plays the character's states and owns the death ragdoll.
class PlayerModelAnimator : public Component {
public:
    bool ragdollEnabled() const { return ragdollEnabled_; }
    // The current fling's distance.
    float distanceTravelled() const { return distanceTravelled_; }

private:
    bool ragdollEnabled_ = false;
    float distanceTravelled_ = 0.0f;
};

}  // namespace lodestar
