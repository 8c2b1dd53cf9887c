/*
 * Turns a probe contact into a drop. Unless down is held, the character's start timer goes back to
 * dropTime; once that timer has run out, a downward probe starts the fall-through time.
 */
#include "movement/PassthroughPlatform.h"

#include "movement/RaycastCharacterController.h"

namespace lodestar {

void PassthroughPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController& character) {
    DropThrough(collider, character, fallThroughTime, dropTime, requireJump);
}

void PassthroughPlatform::DropThrough(const RaycastCollider& collider, RaycastCharacterController& character,
                                      float fallThroughTime, float dropTime, bool requireJump) {
    RaycastCharacterInput& input = *character.characterInput;
    // Not holding down restarts the count.
    if (input.y() >= 0.0f) {
        character.SetFallThroughStartTimer(dropTime);
        return;
    }
    // With a positive fallThroughTime, further feet probes touching in the same step fail the
    // first test, so one drop starts once.
    if (character.FallThroughTimer() <= 0.0f && collider.direction == RC_Direction::DOWN &&
        character.FallThroughStartTimer() <= 0.0f && (!requireJump || input.jumpButtonDown())) {
        character.SetFallThroughTimer(fallThroughTime);
        input.CancelJump();
    }
}

}  // namespace lodestar
