#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Rigidbody;

// The top of a rolling barrel: the barrel's body moves it, the platform only reports the speed.
class BarrelPlatform : public Platform {
public:
    Ref<Rigidbody> barrel;

    // Replaces the base step: no Move, no DoUpdate.
    void Update() override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;
};

}  // namespace lodestar
