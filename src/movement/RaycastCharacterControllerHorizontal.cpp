/*
 * Turns input into a horizontal velocity, moves the transform by it, and only then casts the side
 * probes, so walls are found at the new position and any overlap is pushed back out. The same
 * probe pass collects candidates for a ledge grab and a wall hold, which are settled once the loop
 * has seen both sides. The resulting movement state is only proposed here. Drag, the wall-jump
 * timers and the last wall's tag stay in fields and carry over to later steps.
 */
#include "movement/RaycastCharacterController.h"

#include "movement/Ladder.h"
#include "movement/Platform.h"
#include "platform/core/Bounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TileCollider.h"
#include "player/PlayerManager.h"

#include <string>

// The horizontal half of the controller's step: drive, side probes, ledge grabs, wall holds and slides.

namespace lodestar {

namespace {

// World box of what a probe hit. A tile layer is a single collider, so its ledge is the cell that was hit.
Bounds HitBounds(const RaycastHit& hit) {
    // The hit must have a collider, since it is dereferenced here. A tile hit with a negative row
    // or column falls back to the bounds of the whole collider.
    auto* tiles = dynamic_cast<TileCollider*>(hit.collider);
    if (tiles != nullptr && hit.row >= 0 && hit.column >= 0) return tiles->CellBounds(hit.row, hit.column);
    return hit.collider->bounds();
}

}  // namespace

// Reads characterInput unchecked and scales by frameTime, so both must be set before the call.
// Whether the character stands is taken from the caller and not tested again here.
void RaycastCharacterController::MoveInXDirection(bool grounded) {
    RaycastCharacterInput& input = *characterInput;
    climbVelocity.x = 0.0f;

    float x = input.x();
    // Doubling lifts a full input of 1 to 2, past the threshold of 1 that separates running from
    // walking below.
    if (movement.alwaysRun) x *= 2.0f;
    if (isCrouching || stunTimer > 0.0f) x = 0.0f;

    // Ground drag counts only while standing with no jump counted; otherwise the jump drag
    // applies, even on the ground.
    float drag = jumpCount < 1 && grounded ? currentDrag : jump.drag;
    float f = 1.0f - drag * frameTime;
    bool jetpackAsked = input.jetpackButtonHeld() || input.jetpackToggleOn();
    if (jetpackAsked && jetpack.jetpackEnabled && state != CharacterState::STUNNED) f = 1.0f - jetpack.drag * frameTime;
    if (isCrouchSliding) f = 1.0f - crouchSlideDrag * frameTime;
    // Without this floor a strong drag would reverse the motion: drag 30 at a 0.05 s frame gives 1
    // - 1.5 = -0.5.
    f = Mathf::Max(f, 0.0f);
    float pf = isParachuteDeployed ? 1.0f - parachute.windResistance.x : 1.0f;

    // The push away from a wall or ledge just jumped off.
    if (wall.canWallJump && oppositeDirectionTimer > 0.0f) {
        // wallJumpDirection names the side the wall is on, so LEFT drives right. This replaces the
        // player's input, and even the zero set for a stun, until the timer runs out.
        oppositeDirectionTimer -= frameTime;
        if (wallJumpDirection == RC_Direction::LEFT)
            x = 0.5f;
        else if (wallJumpDirection == RC_Direction::RIGHT)
            x = -0.5f;
    }

    bool parentTakesX = myParent && myParent->overrideX();
    // With no drive, digital movement stops dead while the other styles coast down by the drag
    // factor.
    if (x == 0.0f || parentTakesX || (grounded && isParachuteDeployed)) {
        if (movement.movementStyle == MovementStyle::DIGITAL)
            velocity.x = 0.0f;
        else
            velocity.x *= f;
    } else {
        // Running needs ground, no counted jump and an input beyond 1; exactly 1 still walks. In
        // the air this gives walking speed unless the next test turns it into running speed.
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
                // For example, with walkSpeed 3, velocity 5 and f 0.9, the speed goes to 4.5, then
                // 4.05, and is caught at 3 times the parachute factor once it would fall below 3.
                if ((x > 0.0f && velocity.x > walkSpeed) || (x <= 0.0f && velocity.x < -walkSpeed)) {
                    // Faster than walking: slow down to walking pace without stopping.
                    velocity.x *= f;
                    if (x > 0.0f && velocity.x < walkSpeed) velocity.x = walkSpeed * pf;
                    if (x < 0.0f && velocity.x > -walkSpeed) velocity.x = -walkSpeed * pf;
                } else {
                    // Also taken when turning round: input to the right at velocity -5 with
                    // walkSpeed 3 is cut at once to walking pace leftwards, then brakes from
                    // there.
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

    // Speeds at or below skinSize cause no movement, and a platform that overrides x does the
    // carrying itself.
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
        // Lengthens the rays so ledges and walls are seen before contact. Hits may therefore lie
        // beyond probe.distance, which is why the tests below compare the distance again.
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
            // The distance is checked because auto-grab may have cast further: with a probe of
            // 0.5, a grab reach of 0.3 and a slide reach of 0.1, a hit at 0.7 can be a ledge but
            // not a wall.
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
            // Overlap signed by the wall's normal: a probe of 0.5 hitting at 0.4 on a wall to the
            // right (normal -1) gives -0.1, a push to the left.
            float p = hit.normal.x * (probe.distance - hit.distance);
            // Keeps only the deepest overlap. Adding them up would push the character out several
            // times when several probes touch one wall.
            if (Mathf::Abs(p) > Mathf::Abs(t)) {
                t = p;
                climbVelocity.x = 0.0f;
            }
        }
    }

    // Two ledges at once (a shaft one character wide) is no grab.
    if (ledgeCount == 1 && ledgeHanging.canLedgeHang && !isParachuteDeployed) TryLedgeGrab(*ledgeProbe, ledgeHit);

    // A hold only needs a wall and no upward speed; sliding further down also needs the right tag,
    // wall at the offset probe and input towards it.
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
            // A stunned character still slides but is not attached to the wall's platform.
            if (platform != nullptr && stunTimer <= 0.0f)
                if (Transform* ride = platform->ParentOnStand(*this)) {
                    myParent = platform;
                    ParentTransformTo(ride);
                }
        }
    }

    // Undo at least this step's move into the wall.
    if (t > movement.skinSize || t < -movement.skinSize) {
        // Positive t means the wall is on the left. With velocity -4, a frame of 0.05 and t 0.1,
        // the step back is the larger of 0.2 and 0.1. Touching the wall also restarts the
        // wall-jump window and clears its recorded presses.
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
    // Stops only motion into the wall, even for overlaps too small to be pushed out; speed away
    // from it is kept.
    if ((t > 0.0f && velocity.x < 0.0f) || (t < 0.0f && velocity.x > 0.0f)) velocity.x = 0.0f;

    if (grounded) {
        if (PlayerManager* player = Player();
            player != nullptr && state != CharacterState::HOLDING && state != CharacterState::CLIMBING)
            player->EnablePreviousTool();
        float ix = input.x();
        // Speed and input must point the same way to count as running or walking. Moving without
        // matching input, such as coasting or being carried against the stick, proposes SLIDING.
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

// Each early return leaves the hang state unchanged, apart from ledgeHangDirection, which the
// caller has already set.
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
    // The ledge top must lie strictly within the leeway around the hands: with hands at 5 and
    // leeway 0.25, a top at 4.9 is grabbed and one at 5.25 is not.
    if (!(hands - ledgeHanging.graspLeeway < top && top < hands + ledgeHanging.graspLeeway)) return;

    // Any count above zero makes the horizontal step use jump drag and rules out running on the
    // ground.
    jumpCount = 2;
    isLedgeHanging = true;
    ledgeHangState = LedgeHangingState::TRANSITION;
    ledgeHangTimer = 0.0f;
    ledgeHangOriginalPosition = position;
    // The near corner of the ledge: for a box from x 3 to 4, a character reaching right hangs at
    // 3, one reaching left at 4.
    float cornerX = ledgeHangDirection == RC_Direction::RIGHT ? bounds.min().x : bounds.max().x;
    ledgeHangGoalPosition = ledgeHanging.hangOffset + Vector3(cornerX, top, position.z);

    Platform* platform = PlatformOf(hit);
    Transform* ride = platform != nullptr && stunTimer <= 0.0f ? platform->ParentOnStand(*this) : nullptr;
    if (ride != nullptr) {
        myParent = platform;
        ParentTransformTo(ride);
        // Leads the goal by the distance the platform covers during the transition: at speed 2 for
        // 0.5 s, it shifts by 1.
        ledgeHangGoalPosition += platform->velocity() * ledgeHanging.transitionTime;
    } else if (dynamic_cast<Ladder*>(myParent.get()) != nullptr) {
        // Hanging from a ledge lets go of a ladder, whichever side the ledge is on.
        Unparent();
    }
}

}  // namespace lodestar
