#include "movement/KillBox.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "player/SimpleHealth.h"

namespace lodestar {

void KillBox::DoAction(const RaycastCollider&, RaycastCharacterController& character) {
    // Straight to the health component's die with the ragdoll (a "Die" message would lose the choice).
    if (auto* health = character.GetComponent<SimpleHealth>()) health->Die(true);
}

}  // namespace lodestar
