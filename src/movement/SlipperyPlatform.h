#pragma once

#include "movement/Platform.h"

namespace lodestar {

// Ice: a character standing on it has this ground drag for the next horizontal step.
class SlipperyPlatform : public Platform {
public:
    float drag = 0.0f;
    bool alreadyAdded = false;

    void DoUpdate() override;
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
