#pragma once

#include "movement/Platform.h"
#include "platform/core/Routine.h"

namespace lodestar {

// Falls fallDelay seconds after the first time a character stands on it. The object's rigid body
// starts kinematic. A rider goes down with it until it drops faster than velocityForFall.
class FallingPlatform : public Platform {
public:
    float fallDelay = 1.0f;
    float velocityForFall = -10.0f;
    bool fallStarted = false;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;
    void DoUpdate() override;

private:
    Routine Fall();
};

}  // namespace lodestar
