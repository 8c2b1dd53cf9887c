/*
 * Steps a character once per frame and settles which state it shows. During LateUpdate the
 * movement, climbing and mining code propose states; ApplyStates then picks one, raises the events
 * and clears the proposals, and ChargeFrame charges for movement by the state just applied.
 * Outside the step, other code can force a state, stun the character, or parent it to a platform
 * and release it. Awake must have set myTransform before any of the parenting methods run.
 */
#include "movement/RaycastCharacterController.h"

#include "game/LevelManager.h"
#include "movement/DirectionChecker.h"
#include "movement/Ladder.h"
#include "movement/Platform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/save/SaveStore.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_HUD.h"

#include <string>

// The controller's data, its public operations, start-up, the frame step, mining and the frame's
// charges. The movement steps and the special sequences live in the files named after them.

namespace lodestar {

namespace {

// The character's scale, restored whenever it leaves a parent.
constexpr float kCharacterScale = 0.5f;

}  // namespace

Platform* RaycastCharacterController::PlatformOf(const RaycastHit& hit) {
    return hit.gameObject()->GetComponent<Platform>();
}

PlayerManager* RaycastCharacterController::Player() { return Singleton<PlayerManager>::Instance(); }

UIManager_HUD* RaycastCharacterController::Hud() { return Singleton<UIManager_HUD>::Instance(); }

// The cap keeps one slow frame from moving the character too far. AdaptFeetToFallSpeed sizes the
// feet probes for the same longest step.
float RaycastCharacterController::FrameTime() { return Mathf::Min(Time::deltaTime(), maxFrameTime); }

// A layer outside 0 to 31 gives an empty mask that matches nothing; shifting by such a number
// would be undefined.
int RaycastCharacterController::LayerBit(int32_t layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

void RaycastCharacterController::SetState(CharacterState proposed) { ProposeState(proposed); }

void RaycastCharacterController::SetMineState(CharacterMineState proposed) { ProposeMineState(proposed); }

// Within a step the proposal with the highest enum value wins, whatever the order of the calls, so
// the order of the CharacterState values is their priority. After a forced state, proposals are
// ignored until ApplyStates.
void RaycastCharacterController::ProposeState(CharacterState proposed) {
    if (!characterStateForced && static_cast<int>(proposed) > static_cast<int>(potentialState))
        potentialState = proposed;
}

void RaycastCharacterController::ProposeMineState(CharacterMineState proposed) {
    if (!characterMineStateForced && static_cast<int>(proposed) > static_cast<int>(potentialMineState))
        potentialMineState = proposed;
}

// Replaces even a higher proposal, and a later forced state replaces an earlier one. Forcing IDLE
// also ends a stun, which would otherwise propose STUNNED again in the next step.
void RaycastCharacterController::ForceSetCharacterState(CharacterState forced) {
    potentialState = forced;
    characterStateForced = true;
    if (forced == CharacterState::IDLE) stunTimer = 0.0f;
}

void RaycastCharacterController::ForceSetCharacterMineState(CharacterMineState forced) {
    potentialMineState = forced;
    characterMineStateForced = true;
}

// Sets the time left instead of adding to it, so a short stun cuts a longer one down. The
// character also lets go of a ledge.
void RaycastCharacterController::Stun(float stunTime) {
    isLedgeHanging = false;
    stunTimer = stunTime;
}

void RaycastCharacterController::ApplyStates() {
    characterStateForced = false;
    // NONE means that nothing was proposed, and the current state then stays. The event is raised
    // on a change, or each step when sendAnimationEventsEachFrame asks for it.
    if (potentialState != CharacterState::NONE && (potentialState != state || sendAnimationEventsEachFrame)) {
        previousState = state;
        state = potentialState;
        CharacterAnimationEvent.Raise(state, previousState);
    }
    potentialState = CharacterState::NONE;

    characterMineStateForced = false;
    if (potentialMineState != CharacterMineState::NONE &&
        (potentialMineState != mineState || sendAnimationEventsEachFrame)) {
        previousMineState = mineState;
        mineState = potentialMineState;
        CharacterMineAnimationEvent.Raise(mineState, previousMineState);
    }
    // Mining falls back to IDLE unless proposed again next step.
    potentialMineState = CharacterMineState::IDLE;
}

// Returns -1 for left, 1 for right and 0 for neither. A directionChecker decides alone; without
// one the ledge comes first, then the input, then the velocity, so input held against a slide
// already turns the character.
int32_t RaycastCharacterController::CurrentDirection() const {
    if (directionChecker) return directionChecker->CurrentDirection();
    if (isLedgeHanging) {
        if (ledgeHangDirection == RC_Direction::LEFT) return -1;
        if (ledgeHangDirection == RC_Direction::RIGHT) return 1;
    }
    if (characterInput) {
        if (characterInput->x() > 0.0f) return 1;
        if (characterInput->x() < 0.0f) return -1;
    }
    if (velocity.x > 0.0f) return 1;
    if (velocity.x < 0.0f) return -1;
    return 0;
}

// One touching foot is enough, so a character half over an edge still counts as grounded.
bool RaycastCharacterController::IsGrounded(float offset, bool includeClimables) const {
    int mask = BackgroundMask() | PassMask() | (includeClimables ? ClimableMask() : 0);
    for (const RaycastCollider& probe : feetColliders)
        if (probe.IsColliding(mask, offset)) return true;
    return false;
}

// A side without probes holds -1, which no real index equals.
bool RaycastCharacterController::IsHighestSideCollider(size_t index) const {
    return static_cast<int>(index) == highestSideColliders[0] || static_cast<int>(index) == highestSideColliders[1];
}

void RaycastCharacterController::ParentTransformTo(Transform* parent) {
    if (myTransform->parent() != parent) myTransform->SetParent(parent);
}

// The platform and the transform are separate because a platform may have its rider hang on
// another transform than its own.
void RaycastCharacterController::SetParent(Platform* newParent, Transform* newTransform) {
    myParent = newParent;
    myTransform->SetParent(newTransform);
}

void RaycastCharacterController::Unparent() {
    myParent = nullptr;
    Transform* parent = myTransform->parent();
    if (parent == nullptr) return;
    // The platform is the one the transform hangs on, which need not be myParent.
    if (auto* platform = parent->gameObject()->GetComponent<Platform>()) platform->Unparent();
    myTransform->SetParent(nullptr);
    myTransform->SetLocalScale(Vector3(kCharacterScale, kCharacterScale, kCharacterScale));
    // A swinging rope or a tumbling platform turns whoever hangs on it. Without slopes nothing turns
    // the character back, so it stands upright again here, or its probes would stay tilted for good.
    if (!slopes.allowSlopes) myTransform->SetLocalRotation(Quaternion::identity());
}

// Does nothing and returns false when the character's parent is another platform, so a platform
// cannot pull the character off the one it has since moved to.
bool RaycastCharacterController::Unparent(Platform& platform) {
    if (myParent.get() != &platform) return false;
    platform.Unparent();
    myParent = nullptr;
    myTransform->SetParent(nullptr);
    return true;
}

void RaycastCharacterController::Dismount(Ladder&) {
    Unparent();
    startedClimbing = false;
}

// The chosen input may be unset; LateUpdate then skips the whole step.
void RaycastCharacterController::ChangeInputType(InputControlType control) {
    characterInput = control == InputControlType::KEYBOARD_CONTROLS ? keyboardControls : touchControls;
}

// ---------------------------------------------------------------------------------------------------
// Wake-up, start-up and the frame step

void RaycastCharacterController::Awake() {
    myTransform = transform();
    velocity = Vector3::zero();
    currentDrag = movement.drag;
    // A probe without a transform of its own is measured from the character.
    for (auto* probes : {&feetColliders, &headColliders, &mineForwardColliders, &mineUpColliders, &mineDownColliders})
        for (RaycastCollider& probe : *probes)
            if (!probe.transform) probe.transform = transform();

    highestSideColliders = {-1, -1};
    // Starts below any sensible offset, so the first probe on each side is taken. Among probes of
    // equal height the first one stays, as the test is strict.
    float bestRight = -9999.0f, bestLeft = -9999.0f;
    for (size_t i = 0; i < sides.size(); ++i) {
        RaycastCollider& probe = sides[i];
        if (!probe.transform) probe.transform = transform();
        if (probe.direction == RC_Direction::RIGHT && probe.offset.y > bestRight) {
            bestRight = probe.offset.y;
            highestSideColliders[0] = static_cast<int>(i);
        } else if (probe.direction == RC_Direction::LEFT && probe.offset.y > bestLeft) {
            bestLeft = probe.offset.y;
            highestSideColliders[1] = static_cast<int>(i);
        }
    }
}

void RaycastCharacterController::Start() {
    ChangeInputType(controlType);
    if (!characterInput) Log::Error("Missing RaycastCharacterInput on RaycastCharacterController");

    // The velocity saved with the game; the tutorial and challenge levels borrow a world's files but
    // never read its saved state.
    LevelManager* level = LevelManager::lm.get();
    if (level == nullptr || level->tutorialLevel || level->challengeLevel) return;
    // Slot 2 and level 3 give "SG2L3.dat?tag=playerVelocity".
    const std::string id = "SG" + std::to_string(level->saveSlot) + "L" +
                           std::to_string(static_cast<int>(level->currentLevel)) + ".dat?tag=playerVelocity";
    if (SaveStore::Exists(id))
        if (std::optional<Vector2> saved = SaveStore::LoadVector2(id)) SetVelocity(*saved);
}

void RaycastCharacterController::LateUpdate() {
    frameTime = FrameTime();
    if (!controllerActive || !characterInput) return;

    // Measured once before any movement, with climbables counted as ground, so both movement steps
    // and fallingTime work from the same answer.
    bool grounded = IsGrounded(groundedLookAhead, true);
    fallingTime = grounded ? 0.0f : fallingTime + frameTime;
    if (ledgeDropTimer > 0.0f) ledgeDropTimer -= frameTime;
    if (stunTimer > 0.0f) {
        // The step in which the timer runs out still proposes STUNNED but already allows movement:
        // with 0.01 left and a step of 0.02 the timer becomes -0.01, and the tests below let the
        // character go.
        stunTimer -= frameTime;
        ProposeState(CharacterState::STUNNED);
    }

    // Hanging on a ledge and climbing over a ladder top each take the whole step, so normal
    // movement does not run beside them.
    if (ledgeHanging.canLedgeHang && isLedgeHanging) {
        DoLedgeHang();
    } else if (climbing.allowClimbing && isLadderTopClimbing) {
        DoLadderTop();
    } else {
        // Comes before the movement so that the feet already have the reach for the current fall
        // speed.
        AdaptFeetToFallSpeed();
        if (crouch.canCrouch && stunTimer <= 0.0f) DoCrouch();
        // A stun that stops movement on the other axis leaves this one running, so a stunned
        // character can still slide here and fall below.
        if (stunTimer <= 0.0f || stun == StunType::STOP_INPUT_ONLY || stun == StunType::STOP_INPUT_AND_Y_MOVEMENT)
            MoveInXDirection(grounded);
        // The horizontal step may have grabbed a ledge.
        if (!isLedgeHanging &&
            (stunTimer <= 0.0f || stun == StunType::STOP_INPUT_ONLY || stun == StunType::STOP_INPUT_AND_X_MOVEMENT))
            MoveInYDirection(grounded);
        if (directionChecker && state != CharacterState::STUNNED) directionChecker->UpdateDirection(*this);
    }

    // Mining proposes before ApplyStates, and the charges come after it because they depend on the
    // state now in force.
    DoMining();
    ApplyStates();
    ChargeFrame();
}

void RaycastCharacterController::AdaptFeetToFallSpeed() {
    // Faster falls reach further from higher up, so a fall at speed cannot pass through the ground.
    float terminal = movement.terminalVelocity;
    // Terminal velocity is negative, so subtracting its product lengthens the probe. A terminal of
    // -15 and a longest step of 0.04 give 0.5 + 0.6 = 1.1.
    float longest = 0.5f - terminal * maxFrameTime;
    // With a terminal of -15, t is 0 down to a velocity of -3, 0.5 at -10.5 and 1 from -18 on. The
    // clamp keeps rising and slow falling at the short probe.
    float t = Mathf::Clamp01((velocity.y + 3.0f) / terminal);
    for (RaycastCollider& probe : feetColliders) {
        // At t = 0 the probe is 0.25 long and starts at height 0. At t = 1, with longest at 1.1,
        // it is 1.1 long and starts at 0.8, so most of the added length lies above the feet's
        // normal start.
        probe.distance = 0.25f + (longest - 0.25f) * t;
        probe.offset.y = (0.5f * longest + 0.25f) * t;
    }
}

// Chooses the mining state from the button and the vertical input. The laser is tested first and
// so wins when both buttons are held, and input between -0.1 and 0.1 counts as level. The state is
// assigned, not proposed, so enum order plays no part here.
void RaycastCharacterController::DoMining() {
    RaycastCharacterInput& input = *characterInput;
    PlayerManager* player = Player();
    bool ready = controllerActive && stunTimer <= 0.0f;
    bool climbingNow = climbing.allowClimbing && startedClimbing;
    float y = input.y();

    // A held button mines even while stunned; only a fresh press needs the character ready.
    if ((ready && input.mineLaserButtonDown()) || input.mineLaserButtonHeld()) {
        if (player != nullptr) player->EnableRightMiningLaser();
        if (y > 0.1f) {
            potentialMineState = CharacterMineState::MINELASERUP;
        } else if (y < -0.1f) {
            potentialMineState = CharacterMineState::MINELASERDOWN;
        } else if (climbingNow) {
            // Climbing without a direction counts as facing left.
            if (CurrentDirection() <= 0) {
                if (player != nullptr) player->EnableLeftMiningLaser();
                potentialMineState = CharacterMineState::CLIMBMINELASERLEFT;
            } else {
                potentialMineState = CharacterMineState::CLIMBMINELASERRIGHT;
            }
        } else {
            potentialMineState = CharacterMineState::MINELASERFORWARD;
        }
    } else if ((ready && input.mineButtonDown()) || input.mineButtonHeld()) {
        if (player != nullptr && state != CharacterState::HOLDING && state != CharacterState::CLIMBING)
            player->EnableRightPickaxe();
        // Swinging at air or at anything but ground shows no mining state.
        int ground = BackgroundMask();
        // When no probe touches ground, nothing is assigned, and the IDLE left by the last
        // ApplyStates stands unless something else proposed a state.
        if (y > 0.1f) {
            for (const RaycastCollider& probe : mineUpColliders)
                if (probe.IsColliding(ground))
                    potentialMineState = climbingNow ? CharacterMineState::CLIMBMINEUP : CharacterMineState::MINEUP;
        } else if (y < -0.1f) {
            for (const RaycastCollider& probe : mineDownColliders)
                if (probe.IsColliding(ground)) potentialMineState = CharacterMineState::MINEDOWN;
        } else {
            for (const RaycastCollider& probe : mineForwardColliders)
                if (probe.IsColliding(ground))
                    potentialMineState = !climbingNow              ? CharacterMineState::MINEFORWARD
                                         : CurrentDirection() <= 0 ? CharacterMineState::CLIMBMINELEFT
                                                                   : CharacterMineState::CLIMBMINERIGHT;
        }
    } else {
        potentialMineState = CharacterMineState::IDLE;
    }
}

void RaycastCharacterController::ChargeFrame() {
    // A paused game (frame step 0) charges nothing.
    if (frameTime <= 0.0f) return;
    PlayerManager* player = Player();
    PlayerO2Tank* o2 = player != nullptr ? player->o2Tank.get() : nullptr;
    // Speeds of 1 or less count as standing still. Climbing has its own velocity, which is looked
    // at only in the CLIMBING state.
    bool moving = Mathf::Abs(velocity.x) > 1.0f || Mathf::Abs(velocity.y) > 1.0f ||
                  (state == CharacterState::CLIMBING &&
                   (Mathf::Abs(climbVelocity.x) > 1.0f || Mathf::Abs(climbVelocity.y) > 1.0f));
    // Tested before moving, so a jump is charged even at its slow top.
    if (state == CharacterState::JUMPING) {
        if (UIManager_HUD* hud = Hud()) hud->HideElevatorButton();
        if (o2 != nullptr) o2->DecrementO2Jump();
    } else if (!moving || state == CharacterState::AIRBORNE || state == CharacterState::FALLING) {
        // Falling and drifting through the air cost nothing, however fast.
        return;
    } else if (state == CharacterState::JETPACK) {
        // Reached only while moving, so a jetpack hovering at a speed of 1 or less uses no fuel
        // here.
        if (UIManager_HUD* hud = Hud()) hud->HideElevatorButton();
        if (player != nullptr && player->fuelTank) player->fuelTank->DecrementFuelMove();
    } else if (o2 != nullptr) {
        // Every other state pays for movement from the tank, climbing included.
        o2->DecrementO2Move();
    }
}

}  // namespace lodestar
