#pragma once

#include "movement/CharacterMineState.h"
#include "movement/CharacterState.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

namespace lodestar {

class Animator;
class RaycastCharacterController;

// The bridge between the controller and the animator of any character other than the player (the
// kit's enemies): the same parameters, speeds as magnitudes, a plain turn, no ragdoll. A forward swing
// plays once: while its state is current, "MineState" is put back to 0.
class ModelAnimator : public Component {
public:
    Ref<RaycastCharacterController> controller;
    Ref<Animator> animator;
    CharacterState currentState = CharacterState::IDLE;
    // True in the first frame after each state event.
    bool isFirstFrame = false;
    float timer = 0.0f;
    bool doReset = false;
    Quaternion targetRotation;
    int mineLayer_mineForward_hash = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnCharacterState(CharacterState state, CharacterState previousState);
    void OnCharacterMineState(CharacterMineState state, CharacterMineState previousState);
    void UpdateFacing();
};

}  // namespace lodestar
