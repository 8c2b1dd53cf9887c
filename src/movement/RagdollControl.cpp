/*
 * Lets swipes push a body while the player is dead, limits its speed and sounds hard impacts.
 * OnSwipe applies the force, and OnSwipeEnd counts the swipe against the limit. FixedUpdate clears
 * that count while the player is alive. A subscription number of 0 means not listening, which lets
 * OnDisable and OnDestroy both call StopListening.
 */
#include "movement/RagdollControl.h"

#include "movement/SwipeFling.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlaySfx.h"

namespace lodestar {

void RagdollControl::Awake() { body_ = GetComponent<Rigidbody>(); }

void RagdollControl::OnEnable() {
    SwipeRecognizer* swipes = SwipeRecognizer::Current();
    if (swipes == nullptr || swipeEndSubscription_ != 0) return;
    swipeEndSubscription_ = swipes->onSwipeEnd.Subscribe(*this, [this](const SwipeGesture& g) { OnSwipeEnd(g); });
}

void RagdollControl::OnDisable() { StopListening(); }

void RagdollControl::OnDestroy() { StopListening(); }

void RagdollControl::StopListening() {
    if (swipeEndSubscription_ == 0) return;
    if (SwipeRecognizer* swipes = SwipeRecognizer::Current()) swipes->onSwipeEnd.Unsubscribe(swipeEndSubscription_);
    swipeEndSubscription_ = 0;
}

bool RagdollControl::SwipesPush() const {
    // With a limit of 3, three swipes push and the fourth is ignored. The count rises at a swipe's
    // end, so one swipe may push through several updates.
    return SwipeFling::PlayerDead() && !SwipeFling::MapShown() && swipeCount < swipeCountLimit;
}

void RagdollControl::FixedUpdate() {
    if (!SwipeFling::PlayerDead()) {
        // Each death starts with its swipes unused.
        swipeCount = 0;
        return;
    }
    if (!body_) return;
    const Vector3 v = body_->velocity();
    // Comparing squares avoids a square root; the clamp shortens the velocity and keeps its
    // direction.
    if (v.sqrMagnitude() > maximumSpeed * maximumSpeed) body_->SetVelocity(Vector3::ClampMagnitude(v, maximumSpeed));
}

void RagdollControl::OnSwipe(const SwipeGesture& gesture) {
    if (!body_ || !SwipesPush()) return;
    body_->AddForce(SwipeFling::Force(gesture, forceMultiplier));
}

void RagdollControl::OnSwipeEnd(const SwipeGesture& gesture) {
    if (!SwipesPush()) return;
    SwipeFling::LogSwipeEnd(gesture);
    ++swipeCount;
}

void RagdollControl::OnCollisionEnter(Collision& collision) {
    if (!SwipeFling::PlayerDead()) return;
    Rigidbody* other = collision.rigidbody();
    // Against the ground, a limit of 4000 and a mass of 1000 mean that a speed above 4 along x or
    // y is heard.
    const Vector3 impact = collision.relativeVelocity * (other != nullptr ? other->mass() : kStaticMass);
    if (Mathf::Abs(impact.x) <= forceSoundLimit && Mathf::Abs(impact.y) <= forceSoundLimit) return;
    PlaySfx(Random::Range(0, 2) == 0 ? "StoneDeath" : "FallDeath");
}

}  // namespace lodestar
