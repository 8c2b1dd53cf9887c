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

    // The drop: down held for dropTime on the platform (and a jump press where asked) lets the
    // character pass through for fallThroughTime. Shared by every platform one can drop through.
    static void DropThrough(const RaycastCollider& collider, RaycastCharacterController& character,
                            float fallThroughTime, float dropTime, bool requireJump);
};

}  // namespace lodestar
