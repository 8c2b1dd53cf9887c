#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lodestar {

class Collectable;
class RaycastCharacterController;
class SimpleHealth;

// Where a kit character can be hurt: enemies, projectiles and collectables touch its collider and
// reach the character's health through it.
class HitBox : public Component {
public:
    Ref<SimpleHealth> simplehealth;

    virtual void Damage(int32_t amount);
    // The character whose health this is, when the health is on one: the one a stomp bounces.
    RaycastCharacterController* Character() const;
    // A collectable was picked up; a hit box that keeps score overrides this.
    virtual void Collect(Collectable& item);
};

}  // namespace lodestar
