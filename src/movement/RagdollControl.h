#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lodestar {

class Rigidbody;
struct SwipeGesture;

// On a body of the death ragdoll: while the player is dead it caps the body's speed, lets swipes push
// it (a few swipes per death, none while the map is shown) and plays a death sound on a hard impact.
// It listens to the end of every swipe itself; the scene binds OnSwipe to the swipes' updates.
class RagdollControl : public Component {
public:
    float forceMultiplier = 1.0f;
    // Impact measure (relative speed times the other body's mass) above which a hit is heard.
    float forceSoundLimit = 4000.0f;
    float maximumSpeed = 50.0f;
    int32_t swipeCountLimit = 3;
    // Swipe ends counted in this death.
    int32_t swipeCount = 0;
    // The mass of what has no body: the ground.
    static constexpr float kStaticMass = 1000.0f;

    void OnSwipe(const SwipeGesture& gesture);
    void OnSwipeEnd(const SwipeGesture& gesture);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    bool SwipesPush() const;
    void StopListening();

    Ref<Rigidbody> body_;
    int swipeEndSubscription_ = 0;
};

}  // namespace lodestar
