/*
 * Builds a Box2D revolute joint, with each world anchor converted to its own body's frame.
 */
#include "platform/physics/HingeJoint.h"

#include <box2d/box2d.h>

namespace lodestar {

b2Joint* HingeJoint::Build(b2World& world, b2Body* self, b2Body* other, const Vector2& anchorA,
                           const Vector2& anchorB) const {
    b2RevoluteJointDef def;
    def.bodyA = self;
    def.bodyB = other;
    def.localAnchorA = self->GetLocalPoint(b2Vec2(anchorA.x, anchorA.y));
    def.localAnchorB = other->GetLocalPoint(b2Vec2(anchorB.x, anchorB.y));
    // Takes the present angle between the bodies as zero, so joint angles count from the pose at
    // creation.
    def.referenceAngle = other->GetAngle() - self->GetAngle();
    return world.CreateJoint(&def);
}

}  // namespace lodestar
