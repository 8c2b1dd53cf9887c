/*
 * Plays the timed sequences for hanging from a ledge and passing the top of a ladder, and fits the
 * controller's probes and rotation to crouching, facing and slopes. DoLedgeHang and DoLadderTop
 * run one phase per call, count with the shared ledgeHangTimer and move on by changing their state
 * field. StartCrouch and StopCrouch undo each other on the head probes, which the vertical step
 * also tests against ceilings. TiltToSlope uses the slope samples that FullFeetStep gathers in the
 * same step.
 */
#include "movement/RaycastCharacterController.h"

#include "movement/Platform.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "player/PlayerManager.h"

// The sequences that replace the movement steps (ledge hang, ladder top), crouching, the mirroring of
// the probes and the tilt that follows slopes.

namespace lodestar {

namespace {

// The pause between the climb down from a ladder top and holding the ladder.
constexpr float kLadderTopDownPause = 0.25f;

// Spherical interpolation of two positions: the direction turns by angle, the length goes linearly.
Vector3 SlerpPositions(const Vector3& from, const Vector3& to, float t) {
    // The last step of a ledge transition passes a t above 1, and the clamp keeps the path from
    // swinging past its goal. The path bends around the world origin: from (2, 0, 0) to (0, 4, 0),
    // a t of 0.5 gives a direction of 45 degrees and a length of 3.
    t = Mathf::Clamp01(t);
    float fromLength = from.magnitude(), toLength = to.magnitude();
    // A vector of no length has no direction to divide out, so the path becomes a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return Vector3::Lerp(from, to, t);
    Vector3 a = from / fromLength, b = to / toLength;
    // Rounding can push the dot product just past 1, where the arc cosine is undefined.
    float cosine = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    float angle = Mathf::Acos(cosine);
    Vector3 direction = a;
    if (angle > 1e-6f) {
        // Taking away the part of b along a leaves a vector at right angles to a, so the cosine
        // and sine mix below keeps unit length.
        Vector3 ortho = b - a * cosine;
        // Opposite directions: any perpendicular will do.
        if (ortho.sqrMagnitude() < 1e-12f)
            ortho = Vector3::Cross(a, Mathf::Abs(a.z) < 0.9f ? Vector3::forward() : Vector3::right());
        ortho.Normalize();
        direction = a * Mathf::Cos(angle * t) + ortho * Mathf::Sin(angle * t);
    }
    return direction * Mathf::LerpUnclamped(fromLength, toLength, t);
}

}  // namespace

void RaycastCharacterController::DoLedgeHang() {
    RaycastCharacterInput& input = *characterInput;
    switch (ledgeHangState) {
        case LedgeHangingState::TRANSITION: {
            velocity.y = 0.0f;
            ledgeHangTimer += frameTime;
            ProposeState(CharacterState::LEDGE_HANGING);
            // A transition time of zero counts as done at once, which also avoids the division.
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
            // Letting go is tested first: down or away wins over a jump pressed in the same step,
            // and a jump wins over climbing up.
            bool pressingAway = (x > 0.0f && ledgeHangDirection == RC_Direction::LEFT) ||
                                (x < 0.0f && ledgeHangDirection == RC_Direction::RIGHT);
            if (pressingAway || y < 0.0f) {
                isLedgeHanging = false;
                // While this timer runs, MoveInYDirection skips FullFeetStep, so the feet can
                // neither stand nor grab a ladder.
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
                // A count of 2 rules out the double jump and the held lift, which MoveInYDirection
                // grants only at 1.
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
                // No phase resets the timer on entry, so the one that ends has to leave it at
                // zero.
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
            // The offset is written for a ledge on the right: (0.5, 1, 0) becomes (-0.5, 1, 0) on
            // the left.
            if (ledgeHangDirection == RC_Direction::LEFT) offset.x = -offset.x;
            if (ledgeHangDirection == RC_Direction::LEFT || ledgeHangDirection == RC_Direction::RIGHT)
                myTransform->Translate(offset, Space::Self);
            ProposeState(CharacterState::IDLE);
            break;
        }
    }
}

// FullFeetStep picks the entry phase, CLIMBING_UP or CLIMBING_DOWN, and both chains end by
// clearing isLadderTopClimbing. The pickaxe is switched off after the switch unless a phase has
// already set it itself and cleared disablePickaxe.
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
            // The climb up animates first and moves here, while the climb down moves first and
            // animates afterwards. With a climbOffset.y of 1.2, up ends with +1.2 and down begins
            // with -1.2.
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
            // Left set so that FullFeetStep goes on holding the ladder without vertical input, as
            // long as enough feet probes touch it.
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
            // With height reduction the probe is already shortened, and the factor gives back its
            // standing length: 1.0 cut by a factor of 2 is 0.5, and 2 * 0.5 is 1.0 again.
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
    // Starting a slide takes more speed than keeping one. With limits of 4 to start and 1 to stop,
    // a speed of 3 continues a slide but does not begin one.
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

// Shortens the head probes and lowers them by half their new length. With a factor of 2, a probe
// of length 1.0 at height 0.5 becomes 0.5 long at height 0.25. The isCrouching test keeps a second
// call from shrinking them again, and the factor must not be zero.
void RaycastCharacterController::StartCrouch() {
    if (!isCrouching && crouch.useHeightReduction)
        for (RaycastCollider& probe : headColliders) {
            probe.distance /= crouch.heightReductionFactor;
            probe.offset.y -= probe.distance * 0.5f;
        }
    isCrouching = true;
}

// Moves the offset back before the length, because StartCrouch subtracted half of the shortened
// length; the other order would shift the probes with each crouch. Jumps and ladder grabs call it
// without checking for a crouch, and then the probes stay as they are.
void RaycastCharacterController::StopCrouch() {
    if (isCrouching && crouch.useHeightReduction)
        for (RaycastCollider& probe : headColliders) {
            probe.offset.y += probe.distance * 0.5f;
            probe.distance *= crouch.heightReductionFactor;
        }
    isCrouching = false;
    isCrouchSliding = false;
}

// Mirrors the probes left to right when the character faces the other way, so a second call
// restores them. Only the side and forward mining probes swap direction; for the other groups the
// x offset is all that changes.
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
    // The present tilt as 0 to 360 degrees, so a lean of -10 reads as 350 and the limits below
    // have to be tested at both ends of the range.
    float z = Mathf::Repeat(myTransform->localEulerAngles().z, 360.0f);
    float a = samples.n >= 1 ? samples.angleSum / static_cast<float>(samples.n) : 0.0f;
    // The tilt that following the slope would give. With a maxRotation of 45, a tilt of 350 and a
    // slope of 5 make 355, which is allowed; 40 and 10 make 50, which is not, and the last line
    // then sets the character upright.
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
