#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace lodestar {

// A circle in the x-y plane around center (object-local); the radius scales with the larger of the
// object's x and y scale.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    Bounds bounds() const override;

protected:
    bool WorldShape(ColliderShape& shape) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace lodestar
