/*
 * Answers an upward collider's hit by playing the particles and switching off the brick's collider
 * and renderer; a reference left unset is skipped.
 */
#include "movement/Brick.h"

#include "movement/RaycastCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderable.h"
#include "platform/render/SpriteParticles.h"

namespace lodestar {

void Brick::DoAction(const RaycastCollider& collider, RaycastCharacterController&) {
    if (collider.direction != RC_Direction::UP) return;
    if (particles) particles->Play();
    if (myCollider) myCollider->SetEnabled(false);
    if (myRenderer) myRenderer->SetEnabled(false);
}

}  // namespace lodestar
