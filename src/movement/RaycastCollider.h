#pragma once

#include "movement/RC_Direction.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace lodestar {

// One probe: a short ray fixed to a body. The ray follows the body's own (local) rotation, so probes
// tilt with the character on a slope but not with a platform it rides.
struct RaycastCollider {
    // The body the probe is fixed to; the controller gives empty ones its own transform at wake-up.
    Ref<Transform> transform;
    Vector3 offset;
    float distance = 1.0f;
    RC_Direction direction = RC_Direction::UP;
    Vector3 staticOffset;

    bool IsColliding() const;
    bool IsColliding(int layerMask) const;
    bool IsColliding(int layerMask, float skinSize) const;
    // Reach extended by extraDistance, from a start raised by yOffset before the rotation.
    bool IsColliding(int layerMask, float extraDistance, float yOffset) const;

    // The nearest hit; an empty hit (no collider, distance 0, zero normal) when nothing is in reach.
    RaycastHit GetCollision() const;
    RaycastHit GetCollision(int layerMask) const;
    RaycastHit GetCollision(int layerMask, float extraDistance) const;
    // Every hit in reach, in the engine's order.
    std::vector<RaycastHit> GetAllCollision(int layerMask) const;
    std::vector<RaycastHit> GetAllCollision(int layerMask, float extraDistance) const;

    // The unrotated unit vector of direction.
    Vector3 GetVectorForDirection() const;

    // World start and direction of the ray, with the start raised by yOffset.
    Vector3 RayStart(float yOffset = 0.0f) const;
    Vector3 RayDirection() const;
};

}  // namespace lodestar
