#pragma once

#include "movement/MovementDetails.h"
#include "movement/Platform.h"
#include "movement/RC_Direction.h"
#include "movement/RaycastCollider.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class RaycastCharacterController;

// A crate the character pushes and pulls. Walking into its side latches it to the character (only
// while it stands on something, and as the character's BoxPuller allows); latched it moves on
// latchedLayer, which the character's probes do not see, with the character's x speed, and the
// character shows PUSHING or PULLING. It falls by its own vertical step, rides moving platforms and
// stops at walls by its own probes.
class PushablePullableBox : public Platform {
public:
    // The box's own probes, fixed to it: sideways for walls, down for the ground.
    std::vector<RaycastCollider> sides;
    std::vector<RaycastCollider> bottom;
    int32_t backgroundLayer = 0;
    int32_t latchedLayer = 22;
    float groundedLookAhead = 0.05f;
    // A latched box that moves up or down faster than this lets go.
    float minVelocityForUnLatch = 0.5f;
    // Only terminalVelocity and skinSize are used.
    MovementDetails movement;
    // The side of the character the box is on (the touching probe's direction).
    RC_Direction direction = RC_Direction::UP;
    Ref<RaycastCharacterController> controller;
    // Pulled during this latch: from now on the box lets go as soon as the input stops.
    bool hasPulled = false;
    Ref<Platform> myParent;

    // Another box stands on this one: it cannot be latched.
    bool BoxOnTop() const { return boxOnTop_; }
    // Any bottom probe finds the background layer within its length + groundedLookAhead.
    bool IsGrounded() const;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;

    void Awake() override;
    // Its own per-frame step in place of the platform's Move.
    void Update() override;
    void LateUpdate() override;

private:
    void Latch(RC_Direction side, RaycastCharacterController& character);
    void Unlatch();
    void MoveVertically();
    void LeaveParent();
    int ProbeMask() const;

    bool boxOnTop_ = false;
};

}  // namespace lodestar
