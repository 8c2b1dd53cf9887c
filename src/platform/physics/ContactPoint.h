#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

class Collider;

// One point where two colliders touch. The normal points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

}  // namespace lodestar
