#include "movement/SpringboardPlatform.h"

#include "movement/RaycastCharacterController.h"

namespace lodestar {

void SpringboardPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    if (collider.direction != RC_Direction::DOWN) return;
    character.SetVelocity(Vector2(character.Velocity().x, springForce));
}

}  // namespace lodestar
