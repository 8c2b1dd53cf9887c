#include "movement/RaycastCharacterInput.h"

namespace lodestar {

void RaycastCharacterInput::CancelJump() {
    SetJumpButtonDown(false);
    SetJumpButtonHeld(false);
}

}  // namespace lodestar
