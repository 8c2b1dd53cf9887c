/*
 * Starts the platform along x and lets TurnAtBounds reverse it between the two bounds.
 */
#include "movement/BackAndForthPlatform.h"

#include "platform/core/Mathf.h"

namespace lodestar {

void BackAndForthPlatform::DoStart() {
    SetVelocity(Vector3(speed, 0.0f, 0.0f));
    // Only after the signed value has set the direction: -2 starts leftwards, then 2 goes to
    // TurnAtBounds.
    speed = Mathf::Abs(speed);
}

void BackAndForthPlatform::DoUpdate() { TurnAtBounds(0, leftBound, rightBound, speed); }

Transform* BackAndForthPlatform::ParentOnStand(RaycastCharacterController&) { return myTransform(); }

}  // namespace lodestar
