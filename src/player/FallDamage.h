#pragma once

#include "movement/CharacterState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/FallDamageAction.h"

namespace lodestar {

class RaycastCharacterController;

// Follows the character's falls through the controller's state event: records the fastest downward
// speed of each, opens a carried parachute once the fall reaches the threshold, and applies the fall
// action on a landing that reached it.
class FallDamage : public Component {
public:
    Ref<RaycastCharacterController> controller;
    // A fall counts once its speed reaches this (negative is down); the controller's terminal velocity
    // from the start on.
    float minSpeedForAction = -8.0f;
    FallDamageAction fallDamageAction = FallDamageAction::STUN;
    // Stun of the STUN action.
    float stunTime = 1.0f;
    // The lowest vertical velocity of this fall; 0 when none.
    float fallSpeed = 0.0f;

    bool isFalling() const { return isFalling_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(CharacterState state, CharacterState previousState);
    void Land();

    bool isFalling_ = false;
    int subscription_ = 0;
};

}  // namespace lodestar
