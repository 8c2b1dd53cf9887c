/*
 * A touch from a DOWN probe refills standTimer, and Update drains both timers while that refill
 * lasts. A gap that empties standTimer gives the whole decayTime back on the next frame.
 */
#include "movement/DecayingPlatform.h"

#include "movement/RaycastCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

void DecayingPlatform::Awake() { decayTimer = decayTime; }

void DecayingPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController&) {
    if (collider.direction != RC_Direction::DOWN) return;
    characterIsOnMe = true;
    standTimer = standTime;
}

void DecayingPlatform::Update() {
    if (!characterIsOnMe) {
        decayTimer = decayTime;
        return;
    }
    float delta = Time::deltaTime();
    standTimer -= delta;
    decayTimer -= delta;
    // Does not return early, so a frame in which both timers run out still drops the platform.
    if (standTimer <= 0.0f) characterIsOnMe = false;
    if (decayTimer <= 0.0f)
        if (auto* body = GetComponent<Rigidbody>()) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
        }
}

}  // namespace lodestar
