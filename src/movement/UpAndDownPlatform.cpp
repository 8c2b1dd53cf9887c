/*
 * Sets a platform moving vertically and has it turn at its two heights.
 */
#include "movement/UpAndDownPlatform.h"

#include "platform/core/Mathf.h"

namespace lodestar {

void UpAndDownPlatform::DoStart() {
    // Velocity takes the sign before it is dropped: -2 starts downwards, then speed becomes 2.
    SetVelocity(Vector3(0.0f, speed, 0.0f));
    speed = Mathf::Abs(speed);
}

void UpAndDownPlatform::DoUpdate() { TurnAtBounds(1, minHeight, maxHeight, speed); }

Transform* UpAndDownPlatform::ParentOnStand(RaycastCharacterController&) { return myTransform(); }

}  // namespace lodestar
