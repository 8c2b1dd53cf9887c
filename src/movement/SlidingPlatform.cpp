#include "movement/SlidingPlatform.h"

#include "movement/RaycastCharacterController.h"

namespace lodestar {

void SlidingPlatform::DoUpdate() { alreadyAdded = false; }

void SlidingPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    // Every foot on it calls this; the push counts once.
    if (collider.direction != RC_Direction::DOWN || alreadyAdded) return;
    character.SetVelocity(character.Velocity() + speed);
    alreadyAdded = true;
}

}  // namespace lodestar
