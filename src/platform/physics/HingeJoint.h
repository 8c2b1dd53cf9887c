#pragma once

#include "platform/physics/Joint.h"

namespace lodestar {

// The two bodies turn freely about the anchor, which they share (a rope link, a ragdoll limb).
class HingeJoint : public Joint {
protected:
    b2Joint* Build(b2World& world, b2Body* self, b2Body* other, const Vector2& anchorA,
                   const Vector2& anchorB) const override;
};

}  // namespace lodestar
