#include "movement/RaycastCharacterController.h"

#include "game/LevelManager.h"
#include "platform/core/Singleton.h"
#include "movement/DirectionChecker.h"
#include "movement/Ladder.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/Platform.h"
#include "movement/Rope.h"
#include "movement/RopeControl.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TileCollider.h"
#include "platform/save/SaveStore.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_HUD.h"

#include <cmath>
#include <string>

namespace lodestar {

namespace {

// The character's scale, restored whenever it leaves a parent.
constexpr float kCharacterScale = 0.5f;
// The pause between the climb down from a ladder top and holding the ladder.
constexpr float kLadderTopDownPause = 0.25f;

// Spherical interpolation of two positions: the direction turns by angle, the length goes linearly.
Vector3 SlerpPositions(const Vector3& from, const Vector3& to, float t) {
    t = Mathf::Clamp01(t);
    float fromLength = from.magnitude(), toLength = to.magnitude();
    if (fromLength < 1e-6f || toLength < 1e-6f) return Vector3::Lerp(from, to, t);
    Vector3 a = from / fromLength, b = to / toLength;
    float cosine = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    float angle = Mathf::Acos(cosine);
    Vector3 direction = a;
    if (angle > 1e-6f) {
        Vector3 ortho = b - a * cosine;
        // Opposite directions: any perpendicular will do.
        if (ortho.sqrMagnitude() < 1e-12f)
            ortho = Vector3::Cross(a, Mathf::Abs(a.z) < 0.9f ? Vector3::forward() : Vector3::right());
        ortho.Normalize();
        direction = a * Mathf::Cos(angle * t) + ortho * Mathf::Sin(angle * t);
    }
    return direction * Mathf::LerpUnclamped(fromLength, toLength, t);
}

// World box of what a probe hit. A tile layer is a single collider, so its ledge is the cell that was hit.
Bounds HitBounds(const RaycastHit& hit) {
    auto* tiles = dynamic_cast<TileCollider*>(hit.collider);
    if (tiles != nullptr && hit.row >= 0 && hit.column >= 0) return tiles->CellBounds(hit.row, hit.column);
    return hit.collider->bounds();
}

bool IsOnLayer(const RaycastHit& hit, int32_t layer) { return hit.gameObject()->layer == layer; }

Platform* PlatformOf(const RaycastHit& hit) { return hit.gameObject()->GetComponent<Platform>(); }

PlayerManager* Player() { return Singleton<PlayerManager>::Instance(); }

UIManager_HUD* Hud() { return Singleton<UIManager_HUD>::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Data, proposals and public operations

float RaycastCharacterController::FrameTime() { return Mathf::Min(Time::deltaTime(), maxFrameTime); }

int RaycastCharacterController::LayerBit(int32_t layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

void RaycastCharacterController::SetState(CharacterState proposed) { ProposeState(proposed); }

void RaycastCharacterController::SetMineState(CharacterMineState proposed) { ProposeMineState(proposed); }

void RaycastCharacterController::ProposeState(CharacterState proposed) {
    if (!characterStateForced && static_cast<int>(proposed) > static_cast<int>(potentialState))
        potentialState = proposed;
}

void RaycastCharacterController::ProposeMineState(CharacterMineState proposed) {
    if (!characterMineStateForced && static_cast<int>(proposed) > static_cast<int>(potentialMineState))
        potentialMineState = proposed;
}

void RaycastCharacterController::ForceSetCharacterState(CharacterState forced) {
    potentialState = forced;
    characterStateForced = true;
    if (forced == CharacterState::IDLE) stunTimer = 0.0f;
}

void RaycastCharacterController::ForceSetCharacterMineState(CharacterMineState forced) {
    potentialMineState = forced;
    characterMineStateForced = true;
}

void RaycastCharacterController::Stun(float stunTime) {
    isLedgeHanging = false;
    stunTimer = stunTime;
}

void RaycastCharacterController::ApplyStates() {
    characterStateForced = false;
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

bool RaycastCharacterController::IsGrounded(float offset, bool includeClimables) const {
    int mask = BackgroundMask() | PassMask() | (includeClimables ? LayerBit(climableLayer) : 0);
    for (const RaycastCollider& probe : feetColliders)
        if (probe.IsColliding(mask, offset)) return true;
    return false;
}

bool RaycastCharacterController::IsHighestSideCollider(size_t index) const {
    return static_cast<int>(index) == highestSideColliders[0] || static_cast<int>(index) == highestSideColliders[1];
}

void RaycastCharacterController::ParentTransformTo(Transform* parent) {
    if (myTransform->parent() != parent) myTransform->SetParent(parent);
}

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
}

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

void RaycastCharacterController::ChangeInputType(InputControlType control) {
    characterInput = control == InputControlType::KEYBOARD_CONTROLS ? keyboardControls : touchControls;
}

// ---------------------------------------------------------------------------------------------------
// Wake-up, start-up and the frame step

void RaycastCharacterController::Awake() {
    myTransform = transform();
    velocity = Vector3::zero();
    currentDrag = movement.drag;
    for (auto* probes : {&feetColliders, &headColliders, &mineForwardColliders, &mineUpColliders, &mineDownColliders})
        for (RaycastCollider& probe : *probes)
            if (!probe.transform) probe.transform = transform();

    highestSideColliders = {-1, -1};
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
    const std::string id = "SG" + std::to_string(level->saveSlot) + "L" +
                           std::to_string(static_cast<int>(level->currentLevel)) + ".dat?tag=playerVelocity";
    if (SaveStore::Exists(id))
        if (std::optional<Vector2> saved = SaveStore::LoadVector2(id)) SetVelocity(*saved);
}

void RaycastCharacterController::LateUpdate() {
    frameTime = FrameTime();
    if (!controllerActive || !characterInput) return;

    bool grounded = IsGrounded(groundedLookAhead, true);
    fallingTime = grounded ? 0.0f : fallingTime + frameTime;
    if (ledgeDropTimer > 0.0f) ledgeDropTimer -= frameTime;
    if (stunTimer > 0.0f) {
        stunTimer -= frameTime;
        ProposeState(CharacterState::STUNNED);
    }

    if (ledgeHanging.canLedgeHang && isLedgeHanging) {
        DoLedgeHang();
    } else if (climbing.allowClimbing && isLadderTopClimbing) {
        DoLadderTop();
    } else {
        AdaptFeetToFallSpeed();
        if (crouch.canCrouch && stunTimer <= 0.0f) DoCrouch();
        if (stunTimer <= 0.0f || stun == StunType::STOP_INPUT_ONLY || stun == StunType::STOP_INPUT_AND_Y_MOVEMENT)
            MoveInXDirection(grounded);
        // The horizontal step may have grabbed a ledge.
        if (!isLedgeHanging &&
            (stunTimer <= 0.0f || stun == StunType::STOP_INPUT_ONLY || stun == StunType::STOP_INPUT_AND_X_MOVEMENT))
            MoveInYDirection(grounded);
        if (directionChecker && state != CharacterState::STUNNED) directionChecker->UpdateDirection(*this);
    }

    DoMining();
    ApplyStates();
    ChargeFrame();
}

void RaycastCharacterController::AdaptFeetToFallSpeed() {
    // Faster falls reach further from higher up, so a fall at speed cannot pass through the ground.
    float terminal = movement.terminalVelocity;
    float longest = 0.5f - terminal * maxFrameTime;
    float t = Mathf::Clamp01((velocity.y + 3.0f) / terminal);
    for (RaycastCollider& probe : feetColliders) {
        probe.distance = 0.25f + (longest - 0.25f) * t;
        probe.offset.y = (0.5f * longest + 0.25f) * t;
    }
}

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
    bool moving = Mathf::Abs(velocity.x) > 1.0f || Mathf::Abs(velocity.y) > 1.0f ||
                  (state == CharacterState::CLIMBING &&
                   (Mathf::Abs(climbVelocity.x) > 1.0f || Mathf::Abs(climbVelocity.y) > 1.0f));
    if (state == CharacterState::JUMPING) {
        if (UIManager_HUD* hud = Hud()) hud->HideElevatorButton();
        if (o2 != nullptr) o2->DecrementO2Jump();
    } else if (!moving || state == CharacterState::AIRBORNE || state == CharacterState::FALLING) {
        return;
    } else if (state == CharacterState::JETPACK) {
        if (UIManager_HUD* hud = Hud()) hud->HideElevatorButton();
        if (player != nullptr && player->fuelTank) player->fuelTank->DecrementFuelMove();
    } else if (o2 != nullptr) {
        o2->DecrementO2Move();
    }
}

// ---------------------------------------------------------------------------------------------------
// Horizontal movement

void RaycastCharacterController::MoveInXDirection(bool grounded) {
    RaycastCharacterInput& input = *characterInput;
    climbVelocity.x = 0.0f;

    float x = input.x();
    if (movement.alwaysRun) x *= 2.0f;
    if (isCrouching || stunTimer > 0.0f) x = 0.0f;

    float drag = jumpCount < 1 && grounded ? currentDrag : jump.drag;
    float f = 1.0f - drag * frameTime;
    bool jetpackAsked = input.jetpackButtonHeld() || input.jetpackToggleOn();
    if (jetpackAsked && jetpack.jetpackEnabled && state != CharacterState::STUNNED) f = 1.0f - jetpack.drag * frameTime;
    if (isCrouchSliding) f = 1.0f - crouchSlideDrag * frameTime;
    f = Mathf::Max(f, 0.0f);
    float pf = isParachuteDeployed ? 1.0f - parachute.windResistance.x : 1.0f;

    // The push away from a wall or ledge just jumped off.
    if (wall.canWallJump && oppositeDirectionTimer > 0.0f) {
        oppositeDirectionTimer -= frameTime;
        if (wallJumpDirection == RC_Direction::LEFT)
            x = 0.5f;
        else if (wallJumpDirection == RC_Direction::RIGHT)
            x = -0.5f;
    }

    bool parentTakesX = myParent && myParent->overrideX();
    if (x == 0.0f || parentTakesX || (grounded && isParachuteDeployed)) {
        if (movement.movementStyle == MovementStyle::DIGITAL)
            velocity.x = 0.0f;
        else
            velocity.x *= f;
    } else {
        bool walk = !(grounded && jumpCount == 0 && Mathf::Abs(x) > 1.0f);
        if (movement.movementStyle != MovementStyle::PHYSICS_LIKE && movement.jumpAtRunSpeed)
            walk = walk && jumpCount < 1 && grounded;
        if (state == CharacterState::JETPACK) walk = false;
        bool climbingNow = climbing.allowClimbing && startedClimbing;
        float walkSpeed = movement.walkSpeed, runSpeed = movement.runSpeed;

        if (movement.movementStyle == MovementStyle::PHYSICS_LIKE) {
            float v = velocity.x + x * frameTime * movement.acceleration * pf;
            if (climbingNow) {
                velocity.x = Mathf::Clamp(v, -climbing.horizontalSpeed, climbing.horizontalSpeed);
                climbVelocity.x = velocity.x;
            } else if (walk) {
                if ((x > 0.0f && velocity.x > walkSpeed) || (x <= 0.0f && velocity.x < -walkSpeed)) {
                    // Faster than walking: slow down to walking pace without stopping.
                    velocity.x *= f;
                    if (x > 0.0f && velocity.x < walkSpeed) velocity.x = walkSpeed * pf;
                    if (x < 0.0f && velocity.x > -walkSpeed) velocity.x = -walkSpeed * pf;
                } else {
                    velocity.x = v;
                    if (velocity.x > walkSpeed)
                        velocity.x = walkSpeed * pf;
                    else if (velocity.x < -walkSpeed)
                        velocity.x = -walkSpeed * pf;
                }
            } else if (state == CharacterState::JETPACK) {
                velocity.x = Mathf::Clamp(v, -jetpack.jetpackHorizontalVelocity, jetpack.jetpackHorizontalVelocity);
            } else {
                velocity.x = v;
                if (velocity.x > runSpeed)
                    velocity.x = runSpeed * pf;
                else if (velocity.x < -runSpeed)
                    velocity.x = -runSpeed * pf;
            }
        } else {
            // The raw input again: during the push away from a wall without input, s is -1.
            float s = input.x() > 0.0f ? 1.0f : -1.0f;
            if (climbingNow)
                velocity.x = s * climbing.horizontalSpeed;
            else if (walk)
                velocity.x = s * walkSpeed * pf;
            else
                velocity.x = s * runSpeed * pf;
        }
    }

    if (!parentTakesX && Mathf::Abs(velocity.x) > movement.skinSize)
        myTransform->Translate(velocity.x * frameTime, 0.0f, 0.0f, Space::Self);

    // Side probes: platforms touched, walls, ledges and the push out of walls.
    isWallHolding = false;
    isWallSliding = false;
    int ground = BackgroundMask();
    int ledgeCount = 0, wallCount = 0;
    const RaycastCollider* ledgeProbe = nullptr;
    const RaycastCollider* wallProbe = nullptr;
    RaycastHit ledgeHit;
    float t = 0.0f;
    for (size_t i = 0; i < sides.size(); ++i) {
        const RaycastCollider& probe = sides[i];
        if (isCrouching && crouch.useHeightReduction && probe.offset.y > crouch.ignoredSideCollidersHigherThan)
            continue;
        float extra = ledgeHanging.autoGrab && velocity.y <= 0.0f ? ledgeHanging.autoGrabDistance
                      : wall.canWallSlide                         ? wall.wallSlideAdditionalDistance
                                                                  : 0.0f;
        RaycastHit hit = probe.GetCollision(ground, extra);
        if (hit.collider != nullptr) {
            bool highest = IsHighestSideCollider(i);
            bool sideways = probe.direction == RC_Direction::RIGHT || probe.direction == RC_Direction::LEFT;
            if (ledgeHanging.canLedgeHang && !grounded && velocity.y <= 0.0f && highest && sideways) {
                ledgeHangDirection = probe.direction;
                ledgeHit = hit;
                ledgeProbe = &probe;
                ++ledgeCount;
            }
            if ((wall.canWallSlide || wall.canWallJump) && !grounded && highest &&
                hit.distance <= probe.distance + wall.wallSlideAdditionalDistance) {
                wallSlideDirection = probe.direction;
                wallProbe = &probe;
                ++wallCount;
            }
            if (hit.distance <= probe.distance + movement.skinSize)
                if (Platform* platform = PlatformOf(hit)) platform->DoAction(probe, *this);
        }
        // A miss has distance 0 and a zero normal: it pushes nothing.
        if (hit.distance <= probe.distance) {
            float p = hit.normal.x * (probe.distance - hit.distance);
            if (Mathf::Abs(p) > Mathf::Abs(t)) {
                t = p;
                climbVelocity.x = 0.0f;
            }
        }
    }

    // Two ledges at once (a shaft one character wide) is no grab.
    if (ledgeCount == 1 && ledgeHanging.canLedgeHang && !isParachuteDeployed) TryLedgeGrab(*ledgeProbe, ledgeHit);

    if (wallCount >= 1 && velocity.y <= 0.0f) {
        isWallHolding = true;
        RaycastHit hit2 = wallProbe->GetCollision(ground, wall.edgeDetectionOffset.x);
        currentWallTag = hit2.collider != nullptr ? hit2.gameObject()->tag : std::string();
        bool wallGoesOnAbove = wallProbe->IsColliding(ground, wall.edgeDetectionOffset.x, wall.edgeDetectionOffset.y);
        bool pressingIntoWall = (wallSlideDirection == RC_Direction::RIGHT && input.x() > 0.0f) ||
                                (wallSlideDirection == RC_Direction::LEFT && input.x() < 0.0f);
        if (wallGoesOnAbove && currentWallTag == wall.wallJumpTag && wall.canWallSlide && pressingIntoWall) {
            isWallSliding = true;
            ProposeState(CharacterState::WALL_SLIDING);
            Platform* platform = hit2.collider != nullptr ? PlatformOf(hit2) : nullptr;
            if (platform != nullptr && stunTimer <= 0.0f)
                if (Transform* ride = platform->ParentOnStand(*this)) {
                    myParent = platform;
                    ParentTransformTo(ride);
                }
        }
    }

    // Undo at least this step's move into the wall.
    if (t > movement.skinSize || t < -movement.skinSize) {
        if (t > 0.0f) {
            myTransform->Translate(Mathf::Max(-velocity.x * frameTime, t), 0.0f, 0.0f, Space::Self);
            wallJumpDirection = RC_Direction::LEFT;
        } else {
            myTransform->Translate(Mathf::Min(-velocity.x * frameTime, t), 0.0f, 0.0f, Space::Self);
            wallJumpDirection = RC_Direction::RIGHT;
        }
        wallJumpTimer = wall.wallJumpTime;
        hasPressedDirectionForWallJump = false;
        hasPressedJumpForWallJump = false;
        StopCrouch();
    }
    if ((t > 0.0f && velocity.x < 0.0f) || (t < 0.0f && velocity.x > 0.0f)) velocity.x = 0.0f;

    if (grounded) {
        if (PlayerManager* player = Player();
            player != nullptr && state != CharacterState::HOLDING && state != CharacterState::CLIMBING)
            player->EnablePreviousTool();
        float ix = input.x();
        if ((velocity.x > movement.walkSpeed && ix > 0.1f) || (velocity.x < -movement.walkSpeed && ix < -0.1f))
            ProposeState(CharacterState::RUNNING);
        else if ((velocity.x > maxSpeedForIdle && ix > 0.1f) || (velocity.x < -maxSpeedForIdle && ix < -0.1f))
            ProposeState(CharacterState::WALKING);
        else if (Mathf::Abs(velocity.x) > maxSpeedForIdle)
            ProposeState(CharacterState::SLIDING);
        else
            ProposeState(CharacterState::IDLE);
    }

    // A slippery platform's drag lasts exactly one step.
    currentDrag = movement.drag;
}

void RaycastCharacterController::TryLedgeGrab(const RaycastCollider& probe, const RaycastHit& hit) {
    if (ledgeHanging.grabOnlyInFacingDirection) {
        if (ledgeHangDirection == RC_Direction::RIGHT && CurrentDirection() < 1) return;
        if (ledgeHangDirection == RC_Direction::LEFT && CurrentDirection() > -1) return;
    }
    // The ledge needs a free top.
    if (probe.IsColliding(BackgroundMask(), ledgeHanging.edgeDetectionOffset.x + ledgeHanging.autoGrabDistance,
                          ledgeHanging.edgeDetectionOffset.y))
        return;

    Bounds bounds = HitBounds(hit);
    float top = bounds.max().y;
    Vector3 position = myTransform->position();
    float hands = position.y + probe.offset.y + ledgeHanging.graspPoint;
    if (!(hands - ledgeHanging.graspLeeway < top && top < hands + ledgeHanging.graspLeeway)) return;

    jumpCount = 2;
    isLedgeHanging = true;
    ledgeHangState = LedgeHangingState::TRANSITION;
    ledgeHangTimer = 0.0f;
    ledgeHangOriginalPosition = position;
    float cornerX = ledgeHangDirection == RC_Direction::RIGHT ? bounds.min().x : bounds.max().x;
    ledgeHangGoalPosition = ledgeHanging.hangOffset + Vector3(cornerX, top, position.z);

    Platform* platform = PlatformOf(hit);
    Transform* ride = platform != nullptr && stunTimer <= 0.0f ? platform->ParentOnStand(*this) : nullptr;
    if (ride != nullptr) {
        myParent = platform;
        ParentTransformTo(ride);
        ledgeHangGoalPosition += platform->velocity() * ledgeHanging.transitionTime;
    } else if (dynamic_cast<Ladder*>(myParent.get()) != nullptr) {
        // Hanging from a ledge lets go of a ladder, whichever side the ledge is on.
        Unparent();
    }
}

// ---------------------------------------------------------------------------------------------------
// Vertical movement

void RaycastCharacterController::ApplyGravity() {
    if (state == CharacterState::JETPACK || state == CharacterState::STUNNED || state == CharacterState::HOLDING ||
        state == CharacterState::CLIMBING)
        return;
    if (isParachuteDeployed) {
        velocity.y += frameTime * parachute.gravityOverride;
        return;
    }
    float step = frameTime * Physics::gravity().y * movement.mass;
    if (wall.canWallSlide && isWallSliding) {
        float target = movement.terminalVelocity * wall.wallSlideGravityFactor;
        if (velocity.y > target)
            velocity.y = Mathf::Max(velocity.y + step, target);
        else if (velocity.y < target)
            velocity.y = Mathf::Min(velocity.y - step, target);
    } else {
        velocity.y += step;
    }
}

void RaycastCharacterController::SlopeSamples::Add(float distance, float offsetX) {
    if (n < 0) {
        n = 0;
    } else if (offsetX != previousOffsetX) {
        // Two probes at the same x measure no slope.
        angleSum += std::atan((previousDistance - distance) / (offsetX - previousOffsetX)) * Mathf::Rad2Deg;
        ++n;
    }
    previousDistance = distance;
    previousOffsetX = offsetX;
}

RaycastCharacterController::FeetResult RaycastCharacterController::FullFeetStep(float y, bool& ground,
                                                                                SlopeSamples& samples) {
    FeetResult result;
    float f = 0.0f;
    bool passFlag = false;
    GameObject* standObj = nullptr;
    int passMask = fallThroughTimer <= 0.0f ? PassMask() : 0;
    int climbMask = climbing.allowClimbing ? LayerBit(climableLayer) : 0;
    int mask = passMask | BackgroundMask() | climbMask;

    for (const RaycastCollider& probe : feetColliders) {
        // Reach further for slopes unless a pass-through platform is right there.
        float extra = passMask != 0 && probe.IsColliding(passMask) ? 0.0f : slopes.slopeLookAhead;
        RaycastHit groundHit, climbHit, standHit;
        bool hasGround = false, hasClimb = false, hasStand = false;
        for (const RaycastHit& hit : probe.GetAllCollision(mask, extra)) {
            if (IsOnLayer(hit, climableLayer)) {
                if (!hasClimb || hit.distance < climbHit.distance) climbHit = hit;
                hasClimb = true;
            } else {
                ++groundedFeet;
                if (!hasGround || hit.distance < groundHit.distance) groundHit = hit;
                hasGround = true;
            }
        }

        if (hasGround && hasClimb && groundHit.distance > climbHit.distance) {
            // The ladder comes first; the ground below it still counts for standing.
            if (groundHit.distance <= probe.distance) {
                standHit = groundHit;
                hasStand = true;
                result.standing = true;
                if (IsOnLayer(groundHit, passThroughLayer) || IsOnLayer(groundHit, ladderPassThroughLayer))
                    if (Platform* platform = PlatformOf(groundHit)) platform->DoAction(probe, *this);
            }
            groundHit = climbHit;
        } else if (!hasGround && hasClimb) {
            groundHit = climbHit;
            hasGround = true;
        }

        float push = hasGround ? groundHit.normal.y * (probe.distance - groundHit.distance) : 0.0f;

        if (hasGround && groundHit.distance <= probe.distance && stunTimer <= 0.0f) {
            if (Platform* platform = PlatformOf(groundHit)) {
                platform->DoAction(probe, *this);
                if (Transform* ride = platform->ParentOnStand(*this)) {
                    myParent = platform;
                    ParentTransformTo(ride);
                    standObj = groundHit.gameObject();
                }
                if (dynamic_cast<TopStepPlatform*>(platform) != nullptr) {
                    standObj = hasClimb ? climbHit.gameObject() : nullptr;
                    result.standing = true;
                    f = push;
                }
            }
        }

        bool ladderContact = climbing.allowClimbing && hasClimb && climbHit.distance <= probe.distance &&
                             jumpButtonTimer <= 0.0f && state != CharacterState::JETPACK;
        if (ladderContact) {
            ++result.ladderHits;
            bool onTopStep = dynamic_cast<TopStepPlatform*>(myParent.get()) != nullptr;
            // Without vertical input a ladder is only grabbed by auto-stick, and not with ground in reach.
            bool grab = startedClimbing || y != 0.0f || (climbing.autoStick && !hasStand);
            if (!onTopStep && grab && result.ladderHits >= climbing.collidersRequired) {
                startedClimbing = true;
                if (myParent && myParent->overrideY()) {
                    result.standing = true;
                } else if (y > 0.0f) {
                    if (push > 0.0f) climbVelocity.y = climbing.speed;
                    isClimbingUpOrDown = true;
                    result.standing = true;
                    f = Mathf::Min(climbing.speed * frameTime, push);
                } else {
                    result.standing = true;
                    if (!passFlag && y < 0.0f) {
                        climbVelocity.y = -climbing.speed;
                        isClimbingUpOrDown = true;
                        f = -climbing.speed * frameTime;
                        // Ground below ends the climb down.
                        if (hasStand) {
                            float p2 = standHit.normal.y * (probe.distance - standHit.distance);
                            startedClimbing = false;
                            isClimbingUpOrDown = false;
                            f = Mathf::Max(f, p2);
                        }
                    }
                }
                result.climbFlag = true;
            }
        } else if (slopes.allowSlopes && hasGround && !IsOnLayer(groundHit, climableLayer)) {
            samples.Add(groundHit.distance, probe.offset.x);
        }

        // Pressing down over a pass-through edge (or over nothing) drops the correction found so far.
        if (y < 0.0f && !hasClimb && (!hasGround || groundHit.distance <= probe.distance)) {
            f = 0.0f;
            passFlag = true;
        }
        if (push > f && !hasClimb) {
            startedClimbing = false;
            isClimbingUpOrDown = false;
            result.climbFlag = false;
            standObj = groundHit.gameObject();
            f = push;
            result.standing = true;
            passFlag = true;
        }
    }

    if (UIManager_HUD* hud = Hud()) {
        if (myParent && myParent->isElevator)
            hud->ShowElevatorButton();
        else
            hud->HideElevatorButton();
    }
    if (startedClimbing && result.ladderHits < climbing.collidersRequired) startedClimbing = false;

    if (result.standing) {
        if (!(myParent && myParent->overrideY())) {
            auto* piece = dynamic_cast<LadderCollider*>(myParent.get());
            bool onTopStep = dynamic_cast<TopStepPlatform*>(piece) != nullptr;
            if (piece != nullptr && piece->control->ShouldPlayLedgeClimb(*this) && y < 0.0f && onTopStep &&
                result.ladderHits >= climbing.collidersRequired && groundedFeet == 0) {
                // Down from the top onto the ladder; DoLadderTop runs it from the next step.
                isLadderTopClimbing = true;
                ProposeState(CharacterState::CLIMB_TOP_OF_LADDER_DOWN);
                ladderTopClimbState = LadderTopState::CLIMBING_DOWN;
            } else if (piece != nullptr && piece->control->ShouldPlayLedgeClimb(*this) && y > 0.0f && !onTopStep) {
                // Over the top.
                ladderTopClimbState = LadderTopState::CLIMBING_UP;
                isLadderTopClimbing = true;
                Vector3 position = myTransform->position();
                position.y = piece->LedgeClimbHeight();
                myTransform->SetPosition(position);
            } else {
                myTransform->Translate(0.0f, f, 0.0f, Space::World);
            }
        }
        velocity.y = 0.0f;
        // Stepping off a ridden platform lets go of it; a rope keeps the character.
        if (myParent && standObj != myParent->gameObject() && dynamic_cast<Rope*>(myParent.get()) == nullptr)
            Unparent();
        fallingTime = 0.0f;
        ground = true;
    } else if (!myParent || myParent->isElevator) {
        ApplyGravity();
    } else if (!ground) {
        ApplyGravity();
        if (!isWallSliding) Unparent();
        startedClimbing = false;
        ground = false;
    }
    // Otherwise a ridden platform carries the character.
    return result;
}

void RaycastCharacterController::MoveInYDirection(bool grounded) {
    RaycastCharacterInput& input = *characterInput;
    isClimbingUpOrDown = false;
    groundedFeet = 0;
    climbVelocity.y = 0.0f;
    float y = stunTimer > 0.0f ? 0.0f : input.y();

    float terminal = isParachuteDeployed ? movement.terminalVelocity * (1.0f - parachute.windResistance.y)
                                         : movement.terminalVelocity;
    if (velocity.y < terminal) velocity.y = terminal;
    if (isParachuteDeployed && velocity.y > parachute.maxParachuteFallSpeed)
        velocity.y = parachute.maxParachuteFallSpeed;

    if ((!myParent || !myParent->overrideY()) && Mathf::Abs(velocity.y) > movement.skinSize)
        myTransform->Translate(0.0f, velocity.y * frameTime, 0.0f, Space::World);

    // Down must be held on a pass-through platform for a while before the drop.
    if (y < 0.0f && fallThroughStartTimer > 0.0f) fallThroughStartTimer -= frameTime;
    if (fallThroughTimer > 0.0f) fallThroughTimer -= frameTime;

    bool ground = grounded;
    SlopeSamples samples;
    FeetResult feet;
    if ((velocity.y <= 0.0f || startedClimbing) && ledgeDropTimer <= 0.0f) {
        feet = FullFeetStep(y, ground, samples);
    } else {
        // Rising, or just let go of a ledge: no standing. Passing up through a platform costs no gravity.
        bool inPlatform = false;
        for (const RaycastCollider& probe : feetColliders)
            if (probe.IsColliding(PassMask())) {
                inPlatform = true;
                break;
            }
        if (!inPlatform) ApplyGravity();
    }

    if (feet.ladderHits < climbing.collidersRequired && dynamic_cast<Ladder*>(myParent.get()) != nullptr) {
        Unparent();
        startedClimbing = false;
    }
    if (feet.climbFlag) StopCrouch();
    if (slopes.allowSlopes) TiltToSlope(samples, feet.climbFlag);

    // Head: ceilings stop the rise and the held lift.
    bool headHit = false;
    if (feet.climbFlag || velocity.y > 0.0f || (myParent && myParent->velocity().y > 0.0f)) {
        float deepest = 0.0f;
        for (const RaycastCollider& probe : headColliders) {
            RaycastHit hit = probe.GetCollision(BackgroundMask());
            if (hit.collider == nullptr) continue;
            if (Platform* platform = PlatformOf(hit)) platform->DoAction(probe, *this);
            float push = hit.normal.y * (probe.distance - hit.distance);
            if (push < -movement.skinSize) {
                if (!headHit || push < deepest) deepest = push;
                headHit = true;
            }
        }
        if (headHit) {
            jumpHeldTimer = jump.jumpHeldTime;
            myTransform->Translate(0.0f, deepest, 0.0f, Space::World);
            if (velocity.y > 0.0f) velocity.y = 0.0f;
            climbVelocity.y = 0.0f;
        }
        if (!feet.climbFlag) ApplyGravity();
    }
    // A head hit off a ladder means no jump this step.
    bool skipJumps = headHit && !feet.climbFlag;

    if (!skipJumps && state != CharacterState::STUNNED) {
        if (input.jumpButtonDown()) {
            if ((ground || myParent) && jumpCount == 0) {
                if (jumpButtonTimer <= 0.0f) GroundJump();
            } else if (jumpCount == 1 && jump.canDoubleJump && !isParachuteDeployed) {
                DoubleJump();
            }
        } else if (input.jumpButtonHeld() && jumpHeldTimer < jump.jumpHeldTime && jumpCount == 1) {
            // The lift shrinks as the hold goes on.
            velocity.y += jump.jumpFrameVelocity * frameTime * (jump.jumpHeldTime - jumpHeldTimer);
            jumpHeldTimer += frameTime;
        }
    }

    bool jetpackAsked = input.jetpackButtonHeld() || input.jetpackToggleOn();
    if (jetpackAsked && jetpack.jetpackEnabled && state != CharacterState::STUNNED) {
        float a = jetpack.jetpackFrameVelocity * frameTime;
        if (input.jetpackButtonHeld() || y > 0.0f) {
            velocity.y = Mathf::Min(velocity.y + a, -movement.terminalVelocity);
        } else if (y < 0.0f) {
            velocity.y = Mathf::Max(velocity.y - a, movement.terminalVelocity * 0.5f);
        } else if (velocity.y > 0.0f) {
            // Latched without input: hover.
            velocity.y = Mathf::Max(velocity.y - a, 0.0f);
        } else if (velocity.y < 0.0f) {
            velocity.y = Mathf::Min(velocity.y + a, 0.0f);
        }
        ProposeState(CharacterState::JETPACK);
    }

    if (jumpButtonTimer > 0.0f) jumpButtonTimer -= frameTime;
    if (ground && jumpButtonTimer <= 0.0f) jumpCount = 0;
    if (!input.jumpButtonHeld()) jumpHeldTimer = jump.jumpHeldTime;
    if (wallJumpTimer > 0.0f) wallJumpTimer -= frameTime;

    if (wall.canWallJump && (wall.wallJumpTag.empty() || wall.wallJumpTag == currentWallTag)) {
        float ix = input.x();
        bool pressingAway = (wallJumpDirection == RC_Direction::LEFT && ix > 0.0f) ||
                            (wallJumpDirection == RC_Direction::RIGHT && ix < 0.0f);
        if (wall.easyWallJump && input.jumpButtonDown() && isWallHolding) WallJump(jump.jumpVelocity);
        // Jump-then-away and away-then-jump both work within the window.
        if (wallJumpTimer > 0.0f) {
            if ((hasPressedJumpForWallJump && pressingAway) ||
                (hasPressedDirectionForWallJump && input.jumpButtonDown()))
                WallJump(wall.wallJumpSpeed.y);
            else if (!hasPressedJumpForWallJump && input.jumpButtonDown())
                hasPressedJumpForWallJump = true;
            else if (!hasPressedDirectionForWallJump && pressingAway)
                hasPressedDirectionForWallJump = true;
        }
        if (wallJumpTimer <= 0.0f) {
            hasPressedJumpForWallJump = false;
            hasPressedDirectionForWallJump = false;
        }
    }

    if (myParent && myParent->overrideAnimation()) {
        ProposeState(myParent->GetAnimationState(*this));
        return;
    }
    if (!(feet.standing || IsGrounded(groundedLookAhead, false)) || jumpButtonTimer > 0.0f)
        ProposeState(CharacterState::AIRBORNE);
    if (velocity.y < jump.fallVelocity) ProposeState(CharacterState::FALLING);
    PlayerManager* player = Player();
    if (startedClimbing) {
        if (isClimbingUpOrDown) {
            ProposeState(CharacterState::CLIMBING);
            if (player != nullptr) {
                player->DisablePickaxe();
                player->DisableMiningLasers();
            }
        } else {
            if (player != nullptr && state != CharacterState::HOLDING) {
                player->DisablePickaxe();
                player->DisableMiningLasers();
            }
            ProposeState(CharacterState::HOLDING);
        }
    } else if (!ground && isParachuteDeployed) {
        ProposeState(CharacterState::FALLING_PARACHUTE);
        if (player != nullptr) {
            player->DisablePickaxe();
            player->DisableMiningLasers();
        }
    }
}

void RaycastCharacterController::GroundJump() {
    if (auto* rope = dynamic_cast<Rope*>(myParent.get())) {
        // Off a rope: keep its swing, flattened by its tilt.
        const RopeControl& control = *rope->control;
        float tilt = myTransform->eulerAngles().z * Mathf::Deg2Rad;
        velocity.x = (rope->velocity().x + rope->velocity().y) * control.ropeVelocityFactor;
        velocity.y = Mathf::Pow(Mathf::Abs(Mathf::Cos(tilt)), control.jumpFlattenFactor) * jump.jumpVelocity;
        jumpCount = 2;
    } else if (myParent && jump.inheritParentVelocityFactor != 0.0f) {
        float k = jump.inheritParentVelocityFactor;
        Vector3 carried = myParent->velocity();
        velocity.y = jump.jumpVelocity + k * carried.y;
        velocity.x += k * carried.x;
        jumpCount = 1;
    } else {
        velocity.y = jump.jumpVelocity * (isParachuteDeployed ? 1.0f - parachute.windResistance.y : 1.0f);
        jumpCount = 1;
    }
    Unparent();
    startedClimbing = false;
    jumpHeldTimer = 0.0f;
    jumpButtonTimer = jump.jumpTimer;
    StopCrouch();
    ProposeState(CharacterState::JUMPING);
}

void RaycastCharacterController::DoubleJump() {
    Unparent();
    startedClimbing = false;
    jumpCount = 2;
    velocity.y = jump.doubleJumpVelocity;
    StopCrouch();
    ProposeState(CharacterState::DOUBLE_JUMPING);
}

void RaycastCharacterController::WallJump(float verticalVelocity) {
    Unparent();
    startedClimbing = false;
    jumpCount = 2;
    velocity.y = verticalVelocity;
    wallJumpTimer = 0.0f;
    jumpHeldTimer = 0.0f;
    jumpButtonTimer = jump.jumpTimer;
    StopCrouch();
    ProposeState(CharacterState::WALL_JUMPING);
    if (wall.wallJumpOnlyInOppositeDirection) {
        oppositeDirectionTimer = wall.oppositeDirectionTime;
        if (wallJumpDirection == RC_Direction::LEFT)
            velocity.x = wall.wallJumpSpeed.x;
        else if (wallJumpDirection == RC_Direction::RIGHT)
            velocity.x = -wall.wallJumpSpeed.x;
    }
}

// ---------------------------------------------------------------------------------------------------
// Ledges, ladder tops, crouching and probe sets

void RaycastCharacterController::DoLedgeHang() {
    RaycastCharacterInput& input = *characterInput;
    switch (ledgeHangState) {
        case LedgeHangingState::TRANSITION: {
            velocity.y = 0.0f;
            ledgeHangTimer += frameTime;
            ProposeState(CharacterState::LEDGE_HANGING);
            float t = ledgeHanging.transitionTime > 0.0f ? ledgeHangTimer / ledgeHanging.transitionTime : 1.0f;
            myTransform->SetPosition(SlerpPositions(ledgeHangOriginalPosition, ledgeHangGoalPosition, t));
            if (ledgeHangTimer > ledgeHanging.transitionTime) {
                ledgeHangState = LedgeHangingState::HANG;
                ledgeHangTimer = 0.0f;
                myTransform->SetPosition(ledgeHangGoalPosition);
            }
            break;
        }
        case LedgeHangingState::HANG: {
            float x = input.x(), y = input.y();
            bool pressingAway = (x > 0.0f && ledgeHangDirection == RC_Direction::LEFT) ||
                                (x < 0.0f && ledgeHangDirection == RC_Direction::RIGHT);
            if (pressingAway || y < 0.0f) {
                isLedgeHanging = false;
                ledgeDropTimer = ledgeHanging.ledgeDropTime;
                ProposeState(CharacterState::FALLING);
            } else if (input.jumpButtonDown()) {
                if (ledgeHanging.jumpOnlyInOppositeDirection) {
                    oppositeDirectionTimer = ledgeHanging.oppositeDirectionTime;
                    if (ledgeHangDirection == RC_Direction::RIGHT)
                        velocity.x = -movement.walkSpeed;
                    else if (ledgeHangDirection == RC_Direction::LEFT)
                        velocity.x = movement.walkSpeed;
                }
                isLedgeHanging = false;
                jumpCount = 2;
                velocity.y = ledgeHanging.jumpVelocity;
                Unparent();
                startedClimbing = false;
                jumpHeldTimer = 0.0f;
                jumpButtonTimer = jump.jumpTimer;
                ledgeDropTimer = ledgeHanging.ledgeDropTime;
                ProposeState(ledgeHanging.jumpVelocity > 0.0f ? CharacterState::JUMPING : CharacterState::FALLING);
            } else if (y > 0.0f) {
                ledgeHangState = LedgeHangingState::CLIMBING;
                ledgeHangTimer = 0.0f;
            }
            break;
        }
        case LedgeHangingState::CLIMBING:
            ledgeHangTimer += frameTime;
            if (ledgeHangTimer > ledgeHanging.climbTime) {
                ledgeHangTimer = 0.0f;
                ProposeState(CharacterState::LEDGE_CLIMB_FINISHED);
                ledgeHangState = LedgeHangingState::FINISHED;
            } else {
                ProposeState(CharacterState::LEDGE_CLIMBING);
            }
            break;
        case LedgeHangingState::FINISHED: {
            isLedgeHanging = false;
            Vector3 offset = ledgeHanging.climbOffset;
            if (ledgeHangDirection == RC_Direction::LEFT) offset.x = -offset.x;
            if (ledgeHangDirection == RC_Direction::LEFT || ledgeHangDirection == RC_Direction::RIGHT)
                myTransform->Translate(offset, Space::Self);
            ProposeState(CharacterState::IDLE);
            break;
        }
    }
}

void RaycastCharacterController::DoLadderTop() {
    PlayerManager* player = Player();
    bool disablePickaxe = true;
    switch (ladderTopClimbState) {
        case LadderTopState::CLIMBING_UP:
            ledgeHangTimer += frameTime;
            if (ledgeHangTimer > climbing.climbTopAnimationTime) {
                ledgeHangTimer = 0.0f;
                ProposeState(CharacterState::IDLE);
                ladderTopClimbState = LadderTopState::FINISHED_UP;
                if (player != nullptr) player->EnableRightPickaxe();
                disablePickaxe = false;
            } else {
                ProposeState(CharacterState::CLIMB_TOP_OF_LADDER_UP);
            }
            break;
        case LadderTopState::FINISHED_UP:
            isLadderTopClimbing = false;
            myTransform->Translate(0.0f, climbing.climbOffset.y, 0.0f, Space::Self);
            startedClimbing = false;
            ProposeState(CharacterState::IDLE);
            if (player != nullptr) player->EnableRightPickaxe();
            Unparent();
            disablePickaxe = false;
            break;
        case LadderTopState::CLIMBING_DOWN:
            myTransform->Translate(0.0f, -climbing.climbOffset.y, 0.0f, Space::Self);
            ProposeState(CharacterState::CLIMB_TOP_OF_LADDER_DOWN);
            ladderTopClimbState = LadderTopState::CLIMBING_DOWN_ACTION;
            break;
        case LadderTopState::CLIMBING_DOWN_ACTION:
            ledgeHangTimer += frameTime;
            ProposeState(CharacterState::CLIMB_TOP_OF_LADDER_DOWN);
            if (ledgeHangTimer > climbing.climbTopDownAnimationTime) {
                ledgeHangTimer = 0.0f;
                ladderTopClimbState = LadderTopState::CLIMBING_DOWN_PAUSE;
            }
            break;
        case LadderTopState::CLIMBING_DOWN_PAUSE:
            ledgeHangTimer += frameTime;
            ProposeState(CharacterState::CLIMBING);
            if (ledgeHangTimer > kLadderTopDownPause) {
                ledgeHangTimer = 0.0f;
                ladderTopClimbState = LadderTopState::FINISHED_DOWN;
            }
            break;
        case LadderTopState::FINISHED_DOWN:
            startedClimbing = true;
            isLadderTopClimbing = false;
            ProposeState(CharacterState::CLIMBING);
            if (player != nullptr) player->DisablePickaxe();
            Unparent();
            disablePickaxe = false;
            break;
    }
    if (disablePickaxe && player != nullptr) player->DisablePickaxe();
}

void RaycastCharacterController::DoCrouch() {
    bool airborne = jumpCount != 0 || state == CharacterState::AIRBORNE || state == CharacterState::FALLING ||
                    state == CharacterState::JUMPING || state == CharacterState::JETPACK;
    // A slide under something low goes on without drag until there is room to stand.
    bool blocked = false;
    if (isCrouchSliding)
        for (const RaycastCollider& probe : headColliders) {
            float extra = crouch.useHeightReduction ? crouch.heightReductionFactor * probe.distance
                                                    : crouch.headDetectionDistance;
            if (probe.IsColliding(BackgroundMask(), extra)) {
                blocked = true;
                break;
            }
        }

    float y = characterInput->y();
    if (isCrouching && y >= 0.0f && !blocked)
        StopCrouch();
    else if (!isCrouching && y < 0.0f && (crouch.canCrouchJump || !airborne))
        StartCrouch();

    if (!isCrouching) return;
    float speed = Mathf::Abs(velocity.x);
    if (crouch.canCrouchSlide &&
        ((isCrouchSliding && speed > crouch.minVelocityForStopSlide) || speed > crouch.minVelocityForSlide)) {
        isCrouchSliding = true;
        crouchSlideDrag = blocked ? 0.0f : crouch.slideDrag;
        ProposeState(CharacterState::CROUCH_SLIDING);
    } else {
        if (!airborne) velocity.x = 0.0f;
        ProposeState(CharacterState::CROUCHING);
    }
}

void RaycastCharacterController::StartCrouch() {
    if (!isCrouching && crouch.useHeightReduction)
        for (RaycastCollider& probe : headColliders) {
            probe.distance /= crouch.heightReductionFactor;
            probe.offset.y -= probe.distance * 0.5f;
        }
    isCrouching = true;
}

void RaycastCharacterController::StopCrouch() {
    if (isCrouching && crouch.useHeightReduction)
        for (RaycastCollider& probe : headColliders) {
            probe.offset.y += probe.distance * 0.5f;
            probe.distance *= crouch.heightReductionFactor;
        }
    isCrouching = false;
    isCrouchSliding = false;
}

void RaycastCharacterController::SwitchColliders() {
    for (auto* probes :
         {&headColliders, &feetColliders, &sides, &mineForwardColliders, &mineUpColliders, &mineDownColliders})
        for (RaycastCollider& probe : *probes) probe.offset.x = -probe.offset.x;
    for (auto* probes : {&sides, &mineForwardColliders})
        for (RaycastCollider& probe : *probes) {
            if (probe.direction == RC_Direction::LEFT)
                probe.direction = RC_Direction::RIGHT;
            else if (probe.direction == RC_Direction::RIGHT)
                probe.direction = RC_Direction::LEFT;
        }
    if (ledgeHanging.canLedgeHang)
        ledgeHanging.hangOffset = Vector3(-ledgeHanging.hangOffset.x, ledgeHanging.hangOffset.y, 0.0f);
}

void RaycastCharacterController::TiltToSlope(const SlopeSamples& samples, bool ladderHeld) {
    // A single sample measures no slope: keep the rotation.
    if (samples.n == 0) return;
    float z = Mathf::Repeat(myTransform->localEulerAngles().z, 360.0f);
    float a = samples.n >= 1 ? samples.angleSum / static_cast<float>(samples.n) : 0.0f;
    float d = a + z;
    float maxRotation = slopes.maxRotation;
    if (!ladderHeld && samples.n >= 1 && (d <= maxRotation || d >= 360.0f - maxRotation))
        myTransform->Rotate(Vector3(0.0f, 0.0f, a * slopes.rotationSpeed), Space::Self);
    else if (ladderHeld || samples.n == -1)
        myTransform->SetLocalRotation(Quaternion::RotateTowards(myTransform->localRotation(), Quaternion::identity(),
                                                                slopes.rotationSpeed * 10.0f));
    if (maxRotation < d && d < 360.0f - maxRotation) myTransform->SetLocalRotation(Quaternion::identity());
}

}  // namespace lodestar
