#pragma once

#include "movement/Platform.h"

namespace lodestar {

// A platform the character jumps up through and drops down through by holding down.
class PassthroughPlatform : public Platform {
public:
    // Seconds the character then passes through pass-through platforms.
    float fallThroughTime = 1.5f;
    // Seconds down must be held on the platform before the drop.
    float dropTime = 1.5f;
    // The drop also needs a jump press.
    bool requireJump = false;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
};

}  // namespace lodestar
