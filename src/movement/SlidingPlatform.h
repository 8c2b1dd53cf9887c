#pragma once

#include "movement/Platform.h"
#include "platform/core/Vector2.h"

namespace lodestar {

// A conveyor: adds its speed to the velocity of a character standing on it, once a frame.
class SlidingPlatform : public Platform {
public:
    Vector2 speed;
    bool alreadyAdded = false;

    void DoUpdate() override;
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
