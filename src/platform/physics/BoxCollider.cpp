/*
 * Gives a box collider its shape in the physics plane and its enclosing world box. Both are worked
 * out from the Transform on each call, so nothing here goes stale when the object moves.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace lodestar {

namespace {
// Thinner than this a box is not there at all.
constexpr float kThinnest = 1e-4f;
}  // namespace

void BoxCollider::SetCenter(const Vector3& c) {
    // Stored even while the collider is in no world; WorldShape reads it at the next sync.
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

bool BoxCollider::WorldShape(ColliderShape& shape) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 c = t->TransformPoint(center_);
    shape.kind = ColliderShape::Kind::Box;
    shape.center = {c.x, c.y};
    shape.angle = PhysicsWorld::PlaneAngle(t->rotation());
    // A mirrored object has a negative scale, hence fabs: size 2 at scale -3 gives half size 3.
    shape.halfSize = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f};
    // False makes Collider::SyncShape remove the fixture.
    return shape.halfSize.x > kThinnest && shape.halfSize.y > kThinnest;
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vector3 c = t->TransformPoint(center_);
    const Vector3 scale = t->lossyScale();
    const float angle = PhysicsWorld::PlaneAngle(t->rotation());
    const float hx = std::fabs(size_.x * scale.x) * 0.5f;
    const float hy = std::fabs(size_.y * scale.y) * 0.5f;
    const float cs = std::fabs(std::cos(angle)), sn = std::fabs(std::sin(angle));
    // Full extents of the turned box: half sizes 2 and 1 at 90 degrees give 2 wide and 4 high.
    return Bounds(c, Vector3(2.0f * (hx * cs + hy * sn), 2.0f * (hx * sn + hy * cs), std::fabs(size_.z * scale.z)));
}

}  // namespace lodestar
