#include "movement/LadderCollider.h"

#include "movement/LadderControl.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"

namespace lodestar {

// A piece whose ladder is going (destroyed this frame) holds the character as a plain piece would.
bool LadderCollider::overrideX() const { return !control || !control->canMoveSideWays; }

Transform* LadderCollider::ParentOnStand(RaycastCharacterController& character) {
    if (!character.StartedClimbing() || !control) return nullptr;
    // Moving on to the next piece of the same ladder does not snap again.
    auto* current = dynamic_cast<LadderCollider*>(character.MyParent());
    if (current != nullptr && current->control == control) return transform();
    if (control->snapToMiddle) {
        Transform* body = character.transform();
        body->Translate(Vector3(transform()->position().x - body->position().x, 0.0f, 0.0f), Space::Self);
    }
    return transform();
}

void LadderCollider::DoAction(const RaycastCollider&, RaycastCharacterController& character) {
    if (character.StartedClimbing() && control && control->dismountWithArrows && character.characterInput->x() != 0.0f)
        character.Dismount(*this);
}

}  // namespace lodestar
