/*
 * Turns a body-fixed probe into physics raycasts. Start and direction are worked out from the
 * transform on each call, so a probe follows its body at once, and the ray length is distance plus
 * the extra the caller asks for. Overloads without a layer mask use the default raycast layers.
 * The transform must be set before a query.
 */
#include "movement/RaycastCollider.h"

#include "platform/physics/Physics.h"

namespace lodestar {

Vector3 RaycastCollider::GetVectorForDirection() const {
    switch (direction) {
        case RC_Direction::UP:
            return Vector3::up();
        case RC_Direction::DOWN:
            return Vector3::down();
        case RC_Direction::LEFT:
            return Vector3::left();
        case RC_Direction::RIGHT:
            return Vector3::right();
    }
    return Vector3::zero();
}

Vector3 RaycastCollider::RayStart(float yOffset) const {
    Vector3 local = offset;
    local.y += yOffset;
    // Scale is not applied to the offset. With offset (0.5, 0, 0) and a body rolled 90 degrees
    // about z, the start lies 0.5 above the position.
    return transform->position() + transform->localRotation() * local;
}

Vector3 RaycastCollider::RayDirection() const { return transform->localRotation() * GetVectorForDirection(); }

bool RaycastCollider::IsColliding() const { return IsColliding(Physics::DefaultRaycastLayers); }

bool RaycastCollider::IsColliding(int layerMask) const {
    return Physics::Raycast(RayStart(), RayDirection(), distance, layerMask);
}

bool RaycastCollider::IsColliding(int layerMask, float skinSize) const {
    return Physics::Raycast(RayStart(), RayDirection(), distance + skinSize, layerMask);
}

bool RaycastCollider::IsColliding(int layerMask, float extraDistance, float yOffset) const {
    // Raising the start costs a downward ray reach unless extraDistance makes up for it: with
    // distance 1, both extras at 0.5 end the ray where the plain probe ends.
    return Physics::Raycast(RayStart(yOffset), RayDirection(), distance + extraDistance, layerMask);
}

RaycastHit RaycastCollider::GetCollision() const { return GetCollision(Physics::DefaultRaycastLayers, 0.0f); }

RaycastHit RaycastCollider::GetCollision(int layerMask) const { return GetCollision(layerMask, 0.0f); }

RaycastHit RaycastCollider::GetCollision(int layerMask, float extraDistance) const {
    RaycastHit hit;
    // A miss returns a fresh hit, so the result is empty whatever the raycast left in the local
    // one.
    if (!Physics::Raycast(RayStart(), RayDirection(), hit, distance + extraDistance, layerMask)) return RaycastHit();
    return hit;
}

std::vector<RaycastHit> RaycastCollider::GetAllCollision(int layerMask) const {
    return GetAllCollision(layerMask, 0.0f);
}

std::vector<RaycastHit> RaycastCollider::GetAllCollision(int layerMask, float extraDistance) const {
    return Physics::RaycastAll(RayStart(), RayDirection(), distance + extraDistance, layerMask);
}

}  // namespace lodestar
