/*
 * Turns the sign of input x into a facing and has the controller mirror its probes on a change.
 * Without input a ledge hang supplies the side; otherwise 0 leaves the last facing alone.
 */
#include "movement/DirectionChecker.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"

namespace lodestar {

void DirectionChecker::Start() {
    if (startingDirection == 1 || startingDirection == -1) return;
    Log::Error("Incorrect starting position, setting to 1 (RIGHT)");
    startingDirection = 1;
}

bool DirectionChecker::UpdateDirection(RaycastCharacterController& character) {
    float inputX = character.characterInput->x();
    int32_t d = 0;
    if (inputX < 0.0f)
        d = -1;
    else if (inputX > 0.0f)
        d = 1;
    else if (character.IsLedgeHanging())
        d = character.LedgeHangDirection() == RC_Direction::LEFT    ? -1
            : character.LedgeHangDirection() == RC_Direction::RIGHT ? 1
                                                                    : 0;
    // Pulling a box, the character faces against its input.
    if (character.State() == CharacterState::PULLING) d = -d;

    // Needs currentDirection_ still at 0. With startingDirection 1, a first d of -1 switches here
    // and again below, while a first d of 1 switches only once.
    if (d != 0 && currentDirection_ == 0 && d != startingDirection) SwitchColliders(character);
    if (d == 0 || d == currentDirection_) return false;
    SwitchColliders(character);
    currentDirection_ = d;
    return true;
}

void DirectionChecker::SwitchColliders(RaycastCharacterController& character) { character.SwitchColliders(); }

}  // namespace lodestar
