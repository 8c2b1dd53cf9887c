#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"

namespace lodestar {

// Throws a character that lands on it straight up.
class SpringboardPlatform : public Platform {
public:
    // The vertical velocity it gives.
    float springForce = 20.0f;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
    void DoUpdate() override;

private:
    Ref<RaycastCharacterController> thrown_;
};

}  // namespace lodestar
