#pragma once

#include "movement/Platform.h"

namespace lodestar {

// Any touch kills: the character's health component dies into the ragdoll at once.
class KillBox : public Platform {
public:
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
