#pragma once

#include "movement/CharacterState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class RaycastCharacterController;
class Transform;
struct RaycastCollider;

// Base of everything the character stands on, rides, climbs or is pushed by. The controller finds it
// with its probes and talks to it only through these hooks.
class Platform : public Component {
public:
    // Moves after the input sources and before the controller's late-update step.
    static constexpr int kExecutionOrder = -20;

    // While the character is parented here, the controller leaves that axis of its movement alone.
    virtual bool overrideX() const { return false; }
    virtual bool overrideY() const { return false; }
    // The platform supplies the character's state (GetAnimationState) instead of the air and climb states.
    virtual bool overrideAnimation() const { return false; }

    virtual void DoStart() {}
    // Own motion: velocity x frame step, along the platform's own axes.
    virtual void Move();
    virtual void DoUpdate() {}
    // A probe of the character touches this platform; its direction tells which side of the character.
    virtual void DoAction(const RaycastCollider& collider, RaycastCharacterController& character);
    // The transform to parent a standing character to; none leaves it unparented.
    virtual Transform* ParentOnStand(RaycastCharacterController& character);
    virtual CharacterState GetAnimationState(RaycastCharacterController& character);
    // The character that was parented here leaves.
    virtual void Unparent() {}

    void Start() override;
    void Update() override;
    // A destroyed platform lets go of its rider, which stays where it is.
    void OnDestroy() override;

    // Unparents every character whose transform hangs directly under holder.
    static void ReleaseRiders(Transform* holder);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v) { velocity_ = v; }
    Transform* myTransform() const { return myTransform_.get(); }

    // Marks the elevator car: standing on it shows the elevator buttons.
    bool isElevator = false;

protected:
    // A shuttle's turn: at or past low or high along axis (0 x, 1 y) the platform is put back onto
    // the bound and sent the other way at speed.
    void TurnAtBounds(int axis, float low, float high, float speed);

private:
    Vector3 velocity_;
    Ref<Transform> myTransform_;
};

}  // namespace lodestar
