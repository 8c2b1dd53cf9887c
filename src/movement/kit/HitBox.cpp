#include "movement/kit/HitBox.h"

#include "player/SimpleHealth.h"

namespace lodestar {

void HitBox::Damage(int32_t amount) {
    if (simplehealth) simplehealth->Damage(amount);
}

void HitBox::Collect(Collectable&) {}

}  // namespace lodestar
