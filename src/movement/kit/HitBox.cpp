/*
 * Passes damage on to the linked health and finds that health's controller; with no health linked,
 * damage is dropped and Character gives null.
 */
#include "movement/kit/HitBox.h"

#include "movement/RaycastCharacterController.h"
#include "player/SimpleHealth.h"

namespace lodestar {

void HitBox::Damage(int32_t amount) {
    if (simplehealth) simplehealth->Damage(amount);
}

RaycastCharacterController* HitBox::Character() const {
    return simplehealth ? simplehealth->controller.get() : nullptr;
}

void HitBox::Collect(Collectable&) {}

}  // namespace lodestar
