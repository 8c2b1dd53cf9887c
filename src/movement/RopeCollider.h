#pragma once

#include "movement/Rope.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Rigidbody;

// The climbable part of one rope segment, on a child of the segment's body. A character holding the
// rope hangs from the segment's transform and swings with it; left and right push, up and down climb.
class RopeCollider : public Rope {
public:
    // The segment: the body of the parent object, found at start.
    Ref<Rigidbody> myRigidbody;
    // Carried: nothing reads it.
    float centreDelta = 0.0f;
    // The push still acting on the segment; it fades every physics step.
    Vector3 swingForce;

    bool overrideX() const override { return true; }
    bool overrideY() const override { return true; }
    bool overrideAnimation() const override { return true; }
    // Segments move by physics only.
    void Move() override {}
    void DoStart() override;
    Transform* ParentOnStand(RaycastCharacterController& character) override;
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;
    CharacterState GetAnimationState(RaycastCharacterController& character) override;

    void FixedUpdate() override;

private:
    Transform* Segment() const;
};

}  // namespace lodestar
