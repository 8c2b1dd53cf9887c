#include "movement/LadderControl.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"

namespace lodestar {

float LadderControl::LedgeClimbHeight() const { return transform()->position().y + ledgeClimbOffset; }

bool LadderControl::ShouldPlayLedgeClimb(const RaycastCharacterController& character) const {
    if (disableLedgeClimb) return false;
    return character.transform()->position().y > LedgeClimbHeight();
}

}  // namespace lodestar
