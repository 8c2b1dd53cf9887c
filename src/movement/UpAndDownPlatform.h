#pragma once

#include "movement/Platform.h"

namespace lodestar {

// Moves up and down between two heights and carries whoever stands on it.
class UpAndDownPlatform : public Platform {
public:
    // World heights of the turns.
    float maxHeight = 0.0f;
    float minHeight = 0.0f;
    // Units per second; the sign only picks the first direction.
    float speed = 0.0f;

    void DoStart() override;
    void DoUpdate() override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;
};

}  // namespace lodestar
