#include "movement/RopeControl.h"

#include "platform/core/Time.h"

namespace lodestar {

void RopeControl::SetLastSwingDirection(float direction) {
    lastSwingDirection_ = direction;
    swingTimer = swingTime;
}

void RopeControl::Start() { hasClimbed = !canClimb; }

void RopeControl::Update() {
    if (canClimb) hasClimbed = false;
    hasSwung = false;
    if (swingTimer > 0.0f) {
        swingTimer -= Time::deltaTime();
        // Forgotten, so either side may push first again.
        if (swingTimer <= 0.0f) lastSwingDirection_ = 0.0f;
    }
}

}  // namespace lodestar
