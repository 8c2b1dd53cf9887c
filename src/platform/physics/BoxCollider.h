#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace lodestar {

// A box in the x-y plane, in the object's local space (its z extent is ignored). It turns with the
// object's rotation about z and scales with its x and y scale.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s);
    Bounds bounds() const override;

protected:
    bool WorldShape(ColliderShape& shape) const override;

private:
    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace lodestar
