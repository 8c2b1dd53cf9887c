#include "movement/RopeControl.h"

#include "movement/Platform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace lodestar {

void RopeControl::SetLastSwingDirection(float direction) {
    lastSwingDirection_ = direction;
    swingTimer = swingTime;
}

void RopeControl::OnDestroy() {
    // The character hangs from a segment, beside the segment's RopeCollider: only the rope's own
    // callbacks come before the segments' children go.
    Transform* rope = transform();
    for (int i = 0; i < rope->childCount(); ++i) Platform::ReleaseRiders(rope->GetChild(i));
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
