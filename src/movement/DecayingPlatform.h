#pragma once

#include "movement/Platform.h"

namespace lodestar {

// Gives way under a character that stands on it for decayTime without a break longer than standTime.
// The object's rigid body starts kinematic; decayed, it falls under gravity for good.
class DecayingPlatform : public Platform {
public:
    float decayTime = 1.0f;
    // A touch counts as standing for this long.
    float standTime = 0.05f;
    bool characterIsOnMe = false;
    float decayTimer = 0.0f;
    float standTimer = 0.0f;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;

    void Awake() override;
    // Replaces the base step: no Move, no DoUpdate.
    void Update() override;
};

}  // namespace lodestar
