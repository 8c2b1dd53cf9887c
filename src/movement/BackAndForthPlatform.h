#pragma once

#include "movement/Platform.h"

namespace lodestar {

// Moves to and fro between two x bounds and carries whoever stands on it.
class BackAndForthPlatform : public Platform {
public:
    // World x of the turns.
    float leftBound = 0.0f;
    float rightBound = 0.0f;
    // Units per second; the sign only picks the first direction.
    float speed = 0.0f;

    void DoStart() override;
    void DoUpdate() override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;
};

}  // namespace lodestar
