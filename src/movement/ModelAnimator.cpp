/*
 * Feeds the controller's state to the animator and turns the model toward the controller's facing.
 * Start subscribes to the two state events, whose handlers write the state integers and restart
 * the shared timer. Update then sends the per-frame values and rotates the model, and LateUpdate
 * carries out a reset that a state event asked for. A missing controller or animator is logged in
 * Start, and later steps skip what needs it.
 */
#include "movement/ModelAnimator.h"

#include "movement/ModelFacing.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace lodestar {

namespace {
// Degrees per second: a half turn takes 180 / 400 = 0.45 s.
constexpr float kTurnSpeed = 400.0f;
// The mine layer, and its forward swing.
constexpr int kMineLayer = 1;
}  // namespace

void ModelAnimator::Start() {
    if (controller) {
        controller->CharacterAnimationEvent.Subscribe(
            *this, [this](CharacterState state, CharacterState previous) { OnCharacterState(state, previous); });
        controller->CharacterMineAnimationEvent.Subscribe(
            *this, [this](CharacterMineState state, CharacterMineState previous) { OnCharacterMineState(state, previous); });
    } else {
        Log::Error("Missing RaycastCharacterController on ModelAnimator");
    }
    if (animator)
        animator->feetPivotActive = 1.0f;
    else
        Log::Error("Missing Animator on ModelAnimator");
    mineLayer_mineForward_hash = Animator::StringToHash("Mine Layer.mine_forward");
    // The present pose is the first target, so the model holds still until UpdateFacing picks
    // another.
    targetRotation = transform()->localRotation();
}

void ModelAnimator::OnCharacterState(CharacterState state, CharacterState previousState) {
    currentState = state;
    if (animator) {
        animator->SetInteger("State", static_cast<int>(state));
        animator->SetInteger("PreviousState", static_cast<int>(previousState));
    }
    timer = 0.0f;
    isFirstFrame = true;
    // The ledge climb resets on entering its finished state, the ladder climb on leaving the climb
    // over the top.
    if (state == CharacterState::LEDGE_CLIMB_FINISHED || previousState == CharacterState::CLIMB_TOP_OF_LADDER_UP)
        doReset = true;
}

void ModelAnimator::OnCharacterMineState(CharacterMineState state, CharacterMineState previousState) {
    if (animator) {
        animator->SetInteger("MineState", static_cast<int>(state));
        animator->SetInteger("MinePreviousState", static_cast<int>(previousState));
    }
    timer = 0.0f;
}

void ModelAnimator::Update() {
    const int mineLayerState = animator ? animator->GetCurrentAnimatorStateInfo(kMineLayer).fullPathHash : 0;
    timer += RaycastCharacterController::FrameTime();
    if (animator && controller) {
        const Vector2 velocity = controller->Velocity();
        animator->SetFloat("VelocityX", Mathf::Abs(velocity.x));
        animator->SetFloat("VelocityY", Mathf::Abs(velocity.y));
        animator->SetBool("FirstFrame", isFirstFrame);
        animator->SetFloat("Timer", timer);
        if (RaycastCharacterInput* input = controller->characterInput) {
            animator->SetFloat("InputX", input->x());
            animator->SetFloat("InputY", input->y());
        }
    }
    // Cleared only after it was sent, so the animator gets true for one Update per state event.
    isFirstFrame = false;
    UpdateFacing();
    Transform* model = transform();
    model->SetLocalRotation(Quaternion::RotateTowards(model->localRotation(), targetRotation, kTurnSpeed * Time::deltaTime()));
    // Waits until the swing is the current state, so the request is not withdrawn before the
    // animator has taken it up.
    if (animator && mineLayerState == mineLayer_mineForward_hash) animator->SetInteger("MineState", 0);
}

void ModelAnimator::UpdateFacing() {
    if (!controller) return;
    // The target is a local rotation; multiplying by the parent's inverse cancels the parent's
    // turn, so the facing holds in world space.
    const Quaternion q = ModelFacing::ParentInverse(*transform());
    const int32_t direction = controller->CurrentDirection();
    if (ModelFacing::FacesClimbable(controller->State())) {
        targetRotation = q * ModelFacing::Turn(0.0f);
        return;
    }
    // -270 degrees is the same turn as 90, which faces right. A wall slide swaps the signs, so
    // direction 1 then faces left. Direction 0 keeps the previous target.
    const float right = controller->State() == CharacterState::WALL_SLIDING ? 270.0f : -270.0f;
    if (direction > 0) targetRotation = q * ModelFacing::Turn(right);
    if (direction < 0) targetRotation = q * ModelFacing::Turn(-right);
}

void ModelAnimator::LateUpdate() {
    if (!doReset) return;
    Transform* spine = animator ? animator->GetBoneTransform("Spine") : nullptr;
    // Moves the node two levels above the spine back to its own parent's origin. If a link in that
    // chain is missing, the move is skipped but the request is still cleared.
    if (spine != nullptr && spine->parent() != nullptr && spine->parent()->parent() != nullptr)
        spine->parent()->parent()->SetLocalPosition(Vector3::zero());
    doReset = false;
}

}  // namespace lodestar
