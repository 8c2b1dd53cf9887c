#pragma once

#include "movement/CharacterMineState.h"
#include "movement/CharacterState.h"
#include "movement/ClimbDetails.h"
#include "movement/CrouchDetails.h"
#include "movement/InputControlType.h"
#include "movement/JetpackDetails.h"
#include "movement/JumpDetails.h"
#include "movement/LadderTopState.h"
#include "movement/LedgeDetails.h"
#include "movement/LedgeHangingState.h"
#include "movement/MovementDetails.h"
#include "movement/ParachuteDetails.h"
#include "movement/RC_Direction.h"
#include "movement/RaycastCharacterInput.h"
#include "movement/RaycastCollider.h"
#include "movement/SlopeDetails.h"
#include "movement/StunType.h"
#include "movement/WallDetails.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lodestar {

class DirectionChecker;
class GameObject;
class Ladder;
class Platform;
class PlayerManager;
class Transform;
class UIManager_HUD;
struct RaycastHit;

// Moves the character without a physics body: each frame, after every update, short rays (probes) fixed
// on the body find ground, walls, ledges and ladders, the transform is moved by hand, and one movement
// state and one mining state are chosen and announced.
class RaycastCharacterController : public Component {
public:
    // Runs its late update after input sources and platforms, before the camera and the labels.
    static constexpr int kExecutionOrder = -10;

    using CharacterControllerEventDelegate = Event<CharacterState, CharacterState>;
    using CharacterMineControllerEventDelegate = Event<CharacterMineState, CharacterMineState>;

    // Probes, from the scene.
    std::vector<RaycastCollider> feetColliders;
    std::vector<RaycastCollider> headColliders;
    std::vector<RaycastCollider> sides;
    std::vector<RaycastCollider> mineForwardColliders;
    std::vector<RaycastCollider> mineUpColliders;
    std::vector<RaycastCollider> mineDownColliders;

    MovementDetails movement;
    JumpDetails jump;
    JetpackDetails jetpack;
    WallDetails wall;
    SlopeDetails slopes;
    ClimbDetails climbing;
    LedgeDetails ledgeHanging;
    CrouchDetails crouch;
    ParachuteDetails parachute;
    StunType stun = StunType::STOP_INPUT_ONLY;

    // Physics layers, from the scene: solid ground, pass-through platforms, ladder tops that act like
    // them, and ladders and ropes. A number outside 0 to 31 means no layer.
    int32_t backgroundLayer = 0;
    int32_t passThroughLayer = 0;
    int32_t ladderPassThroughLayer = 0;
    int32_t climableLayer = 0;
    // Set, no ladder or rope is seen on the climbable layer: a dead character grabs none.
    bool climableLayerOff = false;

    // False freezes the character: the whole step is skipped.
    bool controllerActive = true;
    bool sendAnimationEventsEachFrame = false;
    // Extra length of the feet probes in the ground test.
    float groundedLookAhead = 0.25f;
    // Grounded and at or below this horizontal speed counts as still.
    float maxSpeedForIdle = 0.1f;

    Ref<RaycastCharacterInput> characterInput;
    Ref<DirectionChecker> directionChecker;
    static inline float maxFrameTime = 0.05f;
    InputControlType controlType = InputControlType::TOUCH_CONTROLS;
    Ref<RaycastCharacterInput> touchControls;
    Ref<RaycastCharacterInput> keyboardControls;

    CharacterControllerEventDelegate CharacterAnimationEvent;
    CharacterMineControllerEventDelegate CharacterMineAnimationEvent;

    // The frame's delta time capped at maxFrameTime: the step of movement, platforms, ropes and timers.
    static float FrameTime();

    Vector2 Velocity() const { return Vector2(velocity.x, velocity.y); }
    void SetVelocity(const Vector2& v) { velocity = Vector3(v.x, v.y, 0.0f); }
    // The velocity as stored; its z stays 0.
    const Vector3& StoredVelocity() const { return velocity; }
    Vector2 ClimbVelocity() const { return climbVelocity; }
    void SetClimbVelocity(const Vector2& v) { climbVelocity = v; }

    // Reads give the applied state; writes propose one (the higher number wins within a step).
    CharacterState State() const { return state; }
    void SetState(CharacterState proposed);
    CharacterMineState MineState() const { return mineState; }
    void SetMineState(CharacterMineState proposed);
    // Applied at the end of the current or next step whatever else is proposed; IDLE also ends a stun.
    void ForceSetCharacterState(CharacterState forced);
    void ForceSetCharacterMineState(CharacterMineState forced);
    // Replaces any stun still running and lets go of a ledge.
    void Stun(float stunTime);
    // Seconds of stun left.
    float StunTimer() const { return stunTimer; }

    // -1, 0 or 1.
    int32_t CurrentDirection() const;
    // Any feet probe reaches ground within its distance + offset.
    bool IsGrounded(float offset, bool includeClimables) const;
    bool IsGrounded(bool includeClimables) const { return IsGrounded(groundedLookAhead, includeClimables); }
    int32_t GroundedFeetCount() const { return groundedFeet; }

    Platform* MyParent() const { return myParent.get(); }
    void SetParent(Platform* newParent, Transform* newTransform);
    // Leaves whatever the transform is parented to, telling that object's platform.
    void Unparent();
    // Leaves this platform only if it is the one ridden; true when it was.
    bool Unparent(Platform& platform);
    void Dismount(Ladder& ladder);

    float FallThroughTimer() const { return fallThroughTimer; }
    void SetFallThroughTimer(float seconds) { fallThroughTimer = seconds; }
    float FallThroughStartTimer() const { return fallThroughStartTimer; }
    void SetFallThroughStartTimer(float seconds) { fallThroughStartTimer = seconds; }
    bool IsLedgeHanging() const { return isLedgeHanging; }
    RC_Direction LedgeHangDirection() const { return ledgeHangDirection; }
    bool IsParachuteDeployed() const { return isParachuteDeployed; }
    void SetIsParachuteDeployed(bool open) { isParachuteDeployed = open; }
    bool StartedClimbing() const { return startedClimbing; }
    bool IsClimbingUpOrDown() const { return isClimbingUpOrDown; }
    // Replaces the ground drag until the end of the next horizontal step.
    void SetDrag(float drag) { currentDrag = drag; }
    // Mirrors the probe layout for the other facing.
    void SwitchColliders();
    void ChangeInputType(InputControlType control);

    // The highest right-facing (entry 0) and left-facing (entry 1) side probe found at wake-up, as
    // indices into sides; -1 when a side has none.
    const std::array<int, 2>& HighestSideColliders() const { return highestSideColliders; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    // The pieces of the frame step, for a kit character that runs a shorter step of its own.
    void MoveInXDirection(bool grounded);
    void MoveInYDirection(bool grounded);
    // Applies this step's proposals and raises the state events for what changed.
    void ApplyStates();
    CharacterState PreviousState() const { return previousState; }
    float frameTime = 0.0f;
    float stunTimer = 0.0f;

private:
    // Keeps the slope measured between neighbouring feet probes.
    struct SlopeSamples {
        int n = -1;
        float angleSum = 0.0f;
        float previousDistance = 0.0f;
        float previousOffsetX = 0.0f;
        void Add(float distance, float offsetX);
    };
    // What the feet probes found in one vertical step.
    struct FeetResult {
        bool standing = false;
        bool climbFlag = false;
        int ladderHits = 0;
    };

    static int LayerBit(int32_t layer);
    static Platform* PlatformOf(const RaycastHit& hit);
    // The scene's player hub and display: charged and told whichever controller runs the step.
    static PlayerManager* Player();
    static UIManager_HUD* Hud();
    int BackgroundMask() const { return LayerBit(backgroundLayer); }
    int ClimableMask() const { return climableLayerOff ? 0 : LayerBit(climableLayer); }
    int PassMask() const { return LayerBit(passThroughLayer) | LayerBit(ladderPassThroughLayer); }
    bool IsHighestSideCollider(size_t index) const;
    void ProposeState(CharacterState proposed);
    void ProposeMineState(CharacterMineState proposed);
    void AdaptFeetToFallSpeed();
    void DoMining();
    void ChargeFrame();
    void ParentTransformTo(Transform* parent);

    void TryLedgeGrab(const RaycastCollider& probe, const RaycastHit& hit);
    FeetResult FullFeetStep(float y, bool& ground, SlopeSamples& samples);
    void ApplyGravity();
    bool OnTopStep() const;
    void GroundJump();
    void DoubleJump();
    void WallJump(float verticalVelocity);

    void DoLedgeHang();
    void DoLadderTop();
    void DoCrouch();
    void StartCrouch();
    void StopCrouch();
    void TiltToSlope(const SlopeSamples& samples, bool ladderHeld);

    Ref<Platform> myParent;
    Ref<Transform> myTransform;
    Vector3 velocity;
    Vector2 climbVelocity;
    int32_t jumpCount = 0;
    float jumpHeldTimer = 0.0f;
    float jumpButtonTimer = 0.0f;
    float fallingTime = 0.0f;
    float currentDrag = 1.15f;
    bool startedClimbing = false;
    float fallThroughTimer = 0.0f;
    float fallThroughStartTimer = 0.25f;
    bool isLedgeHanging = false;
    LedgeHangingState ledgeHangState = LedgeHangingState::TRANSITION;
    float ledgeHangTimer = 0.0f;
    Vector3 ledgeHangOriginalPosition;
    Vector3 ledgeHangGoalPosition;
    RC_Direction ledgeHangDirection = RC_Direction::UP;
    std::array<int, 2> highestSideColliders{-1, -1};
    float ledgeDropTimer = 0.0f;
    bool isLadderTopClimbing = false;
    LadderTopState ladderTopClimbState = LadderTopState::CLIMBING_UP;
    RC_Direction wallJumpDirection = RC_Direction::UP;
    float wallJumpTimer = 0.0f;
    bool isWallHolding = false;
    bool isWallSliding = false;
    RC_Direction wallSlideDirection = RC_Direction::UP;
    float oppositeDirectionTimer = 0.0f;
    bool hasPressedDirectionForWallJump = false;
    bool hasPressedJumpForWallJump = false;
    bool isClimbingUpOrDown = false;
    bool isCrouching = false;
    bool isCrouchSliding = false;
    float crouchSlideDrag = 0.0f;
    int32_t groundedFeet = 0;
    CharacterState state = CharacterState::IDLE;
    CharacterState potentialState = CharacterState::IDLE;
    CharacterState previousState = CharacterState::IDLE;
    bool characterStateForced = false;
    CharacterMineState mineState = CharacterMineState::IDLE;
    CharacterMineState potentialMineState = CharacterMineState::IDLE;
    CharacterMineState previousMineState = CharacterMineState::IDLE;
    bool characterMineStateForced = false;
    // Tag of the wall last held; empty is none.
    std::string currentWallTag;
    bool isParachuteDeployed = false;
};

}  // namespace lodestar
