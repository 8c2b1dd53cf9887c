#pragma once

#include "platform/physics/Joint.h"

namespace lodestar {

// The two bodies keep the pose they had towards each other when the joint was made.
class FixedJoint : public Joint {
protected:
    b2Joint* Build(b2World& world, b2Body* self, b2Body* other, const Vector2& anchorA,
                   const Vector2& anchorB) const override;
};

}  // namespace lodestar
