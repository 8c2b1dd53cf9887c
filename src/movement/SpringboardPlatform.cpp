#include "movement/SpringboardPlatform.h"

#include "movement/RaycastCharacterController.h"

namespace lodestar {

void SpringboardPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    if (collider.direction == RC_Direction::DOWN) thrown_ = &character;
}

void SpringboardPlatform::DoUpdate() {
    // The throw waits for the next frame: in the step whose feet touched the board the controller
    // stands the character on it and zeroes its vertical velocity, which would cancel the throw.
    if (!thrown_) return;
    thrown_->SetVelocity(Vector2(thrown_->Velocity().x, springForce));
    thrown_ = nullptr;
}

}  // namespace lodestar
