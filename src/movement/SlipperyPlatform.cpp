/*
 * Gives its drag to a character through the first downward probe that touches it; further probes
 * are ignored until DoUpdate clears the flag.
 */
#include "movement/SlipperyPlatform.h"

#include "movement/RaycastCharacterController.h"

namespace lodestar {

void SlipperyPlatform::DoUpdate() { alreadyAdded = false; }

void SlipperyPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    if (collider.direction != RC_Direction::DOWN || alreadyAdded) return;
    character.SetDrag(drag);
    alreadyAdded = true;
}

}  // namespace lodestar
