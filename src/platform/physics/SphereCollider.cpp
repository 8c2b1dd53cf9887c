/*
 * Derives a world-space circle from the object's current transform whenever WorldShape or bounds
 * is called. Both share one radius calculation, so they agree on size; the setters store their
 * value before announcing the change.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace lodestar {

namespace {
constexpr float kSmallest = 1e-4f;

float ScaledRadius(const Transform* t, float radius) {
    const Vector3 scale = t->lossyScale();
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-3, 2) gives
    // 1.5.
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}
}  // namespace

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

bool SphereCollider::WorldShape(ColliderShape& shape) const {
    const Vector3 c = transform()->TransformPoint(center_);
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = {c.x, c.y};
    shape.radius = ScaledRadius(transform(), radius_);
    return shape.radius > kSmallest;
}

Bounds SphereCollider::bounds() const {
    const float r = ScaledRadius(transform(), radius_);
    return Bounds(transform()->TransformPoint(center_), Vector3(2.0f * r, 2.0f * r, 2.0f * r));
}

}  // namespace lodestar
