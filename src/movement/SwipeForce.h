#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

class GameObject;
class Rigidbody;
struct SwipeGesture;

// A loose body the player can fling with a swipe that starts on it. A press of the pointer marks it
// when it is under the pointer; the scene binds the three handlers to the swipes' notifications:
// OnSwipe and OnSwipeEnd push only a marked body, On_Swipe_End pushes it whatever the swipe started on.
class SwipeForce : public Component {
public:
    float forceMultiplier = 1000.0f;
    float maximumSpeed = 50.0f;
    int32_t swipeCountLimit = 3;
    // Never raised here: the limit holds only if something else counts.
    int32_t swipeCount = 0;
    // This body was touched.
    bool swipeMe = false;

    // The body under a screen point: the pointer's ray taken to the plane z = planeZ (the physics
    // works in x and y only), then whatever lies there. The body's object, or the collider's when it
    // has no body; none when nothing is there.
    static GameObject* BodyAt(const Vector3& screenPoint, float planeZ);

    void OnSwipe(const SwipeGesture& gesture);
    void OnSwipeEnd(const SwipeGesture& gesture);
    void On_Swipe_End(const SwipeGesture& gesture);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Push(const SwipeGesture& gesture);

    Ref<Rigidbody> body_;
};

}  // namespace lodestar
