/*
 * Carries out the vertical part of a movement step and decides most of the character's states.
 * MoveInYDirection moves by the velocity left from the step before, then lets FullFeetStep push
 * the feet out of the ground or along a ladder, tests the head, and only then handles jumps, the
 * jetpack and wall jumps, whose speeds show in the next move. The feet result and slope samples
 * pass from one stage to the next, while myParent, startedClimbing and the jump timers carry over
 * between steps. The order matters, since later stages read what earlier ones decided.
 */
#include "movement/RaycastCharacterController.h"

#include "movement/Ladder.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/Platform.h"
#include "movement/Rope.h"
#include "movement/RopeControl.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

#include <cmath>

// The vertical half of the controller's step: gravity, the feet (standing, riding, ladders), the head,
// jumps, the jetpack, wall jumps and the air and climb states.

namespace lodestar {

namespace {

bool IsOnLayer(const RaycastHit& hit, int32_t layer) { return hit.gameObject()->layer == layer; }

}  // namespace

void RaycastCharacterController::ApplyGravity() {
    if (state == CharacterState::JETPACK || state == CharacterState::STUNNED || state == CharacterState::HOLDING ||
        state == CharacterState::CLIMBING)
        return;
    // The parachute's own value replaces gravity, and mass plays no part in it.
    if (isParachuteDeployed) {
        velocity.y += frameTime * parachute.gravityOverride;
        return;
    }
    float step = frameTime * Physics::gravity().y * movement.mass;
    if (wall.canWallSlide && isWallSliding) {
        // Falling speeds are negative. With a terminal velocity of -20 and a factor of 0.2 the
        // target is -4: a slower fall speeds up to it, a faster one is braked, and Max and Min
        // stop either from overshooting.
        float target = movement.terminalVelocity * wall.wallSlideGravityFactor;
        if (velocity.y > target)
            velocity.y = Mathf::Max(velocity.y + step, target);
        else if (velocity.y < target)
            velocity.y = Mathf::Min(velocity.y - step, target);
    } else {
        velocity.y += step;
    }
}

// Takes the feet probes in order and adds the angle between each neighbouring pair. A negative n
// means no sample yet, and the first sample only sets the start, so n counts slopes and not
// probes. A distance of 1.0 at x = -0.25 and then 0.75 at x = 0.25 gives atan(0.25 / 0.5), about
// 26.6 degrees uphill to the right.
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

// Looks for ground and ladders under each foot, then settles on one vertical correction f for the
// whole body. Solid ground wins with its largest push, so no foot stays sunk in; a ladder supplies
// a climbing move instead. ground is only ever raised to true here, and samples collects slopes
// for TiltToSlope.
RaycastCharacterController::FeetResult RaycastCharacterController::FullFeetStep(float y, bool& ground,
                                                                                SlopeSamples& samples) {
    FeetResult result;
    float f = 0.0f;
    bool passFlag = false;
    GameObject* standObj = nullptr;
    // While fallThroughTimer runs, pass-through platforms are left out of the mask and the feet
    // sink past them.
    int passMask = fallThroughTimer <= 0.0f ? PassMask() : 0;
    int climbMask = climbing.allowClimbing ? ClimableMask() : 0;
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
                // Counts hits, including those in the slope look-ahead, so one probe can add more
                // than one. The climb down from a ladder top needs this to be zero.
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
            // From here on groundHit means the nearest surface, which may be a ladder; standHit
            // keeps the real ground.
            groundHit = climbHit;
        } else if (!hasGround && hasClimb) {
            groundHit = climbHit;
            hasGround = true;
        }

        // How far the probe reaches into the surface, scaled by its slope. A probe of 1.0 that
        // hits flat ground at 0.9 gives 0.1 upwards; a hit in the look-ahead at 1.1 gives -0.1 and
        // does not count as standing.
        float push = hasGround ? groundHit.normal.y * (probe.distance - groundHit.distance) : 0.0f;

        if (hasGround && groundHit.distance <= probe.distance && stunTimer <= 0.0f) {
            if (Platform* platform = PlatformOf(groundHit)) {
                platform->DoAction(probe, *this);
                if (Transform* ride = platform->ParentOnStand(*this)) {
                    myParent = platform;
                    ParentTransformTo(ride);
                    // Marks the ridden platform as the thing stood on, or the check after the loop
                    // would let go of it again.
                    standObj = groundHit.gameObject();
                }
                if (dynamic_cast<TopStepPlatform*>(platform) != nullptr) {
                    // A top step can be on the climbable layer, which the ground case at the end
                    // of the loop leaves out, so standing and the push are set here.
                    standObj = hasClimb ? climbHit.gameObject() : nullptr;
                    result.standing = true;
                    f = push;
                }
            }
        }

        bool ladderContact = climbing.allowClimbing && hasClimb && climbHit.distance <= probe.distance &&
                             jumpButtonTimer <= 0.0f && state != CharacterState::JETPACK;
        if (ladderContact) {
            // Counted per probe before the grab test: if two are required, the first foot on the
            // ladder only counts and the second one grabs.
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
                    // The climb is limited by the overlap with the ladder, so the feet do not rise
                    // beyond its edge. At a speed of 3 and a step of 0.02 the move is 0.06, but an
                    // overlap of 0.04 allows just 0.04.
                    f = Mathf::Min(climbing.speed * frameTime, push);
                } else {
                    // Standing without a move is what holds the character still: velocity is
                    // cleared below and gravity is not applied.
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
                            // The upward push from the ground beats the move down: -0.06 against
                            // 0.02 gives 0.02, and the feet land instead of sinking in.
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
        // Strictly greater, so a foot that just touches, with a push of zero, does not count as
        // standing. The flag set here also keeps later probes from climbing down.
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
    // Too few feet are left on the ladder, so the hold ends even when no jump or ground ended it.
    if (startedClimbing && result.ladderHits < climbing.collidersRequired) startedClimbing = false;

    if (result.standing) {
        if (!(myParent && myParent->overrideY())) {
            auto* piece = dynamic_cast<LadderCollider*>(myParent.get());
            bool onTopStep = dynamic_cast<TopStepPlatform*>(piece) != nullptr;
            if (piece != nullptr && piece->control && piece->control->ShouldPlayLedgeClimb(*this) && y < 0.0f &&
                onTopStep && result.ladderHits >= climbing.collidersRequired && groundedFeet == 0) {
                // Down from the top onto the ladder; DoLadderTop runs it from the next step.
                isLadderTopClimbing = true;
                ProposeState(CharacterState::CLIMB_TOP_OF_LADDER_DOWN);
                ladderTopClimbState = LadderTopState::CLIMBING_DOWN;
            } else if (piece != nullptr && piece->control && piece->control->ShouldPlayLedgeClimb(*this) && y > 0.0f &&
                       !onTopStep) {
                // Over the top.
                ladderTopClimbState = LadderTopState::CLIMBING_UP;
                isLadderTopClimbing = true;
                Vector3 position = myTransform->position();
                // Starts the sequence from a height the ladder supplies, whatever height the feet
                // reached; DoLadderTop adds its offset at the end.
                position.y = piece->LedgeClimbHeight();
                myTransform->SetPosition(position);
            } else {
                myTransform->Translate(0.0f, f, 0.0f, Space::World);
            }
        }
        // Clears the fall speed while something holds the feet, which would otherwise build up and
        // be released at the next edge.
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
        // A wall slide keeps its parent although the feet touch nothing.
        if (!isWallSliding) Unparent();
        startedClimbing = false;
        ground = false;
    }
    // Otherwise a ridden platform carries the character.
    return result;
}

bool RaycastCharacterController::OnTopStep() const {
    // A top step is on the climbable layer, which the ground test leaves out. Standing on one, the feet
    // rest a float's width beyond their reach every other step, which must not read as airborne.
    for (const RaycastCollider& probe : feetColliders) {
        RaycastHit hit = probe.GetCollision(ClimableMask(), groundedLookAhead);
        auto* step = hit.collider != nullptr ? dynamic_cast<TopStepPlatform*>(PlatformOf(hit)) : nullptr;
        if (step != nullptr && step->actAsGround) return true;
    }
    return false;
}

// grounded is the caller's ground test from before the move. FullFeetStep may turn the local copy
// true, and the jump, the jump count reset and the parachute state then rely on that copy.
void RaycastCharacterController::MoveInYDirection(bool grounded) {
    RaycastCharacterInput& input = *characterInput;
    isClimbingUpOrDown = false;
    // FullFeetStep only adds to this count, so it has to start from zero in each step.
    groundedFeet = 0;
    climbVelocity.y = 0.0f;
    float y = stunTimer > 0.0f ? 0.0f : input.y();

    // Terminal velocity is negative, and the parachute brings it nearer to zero: -20 with a
    // resistance of 0.75 gives -5.
    float terminal = isParachuteDeployed ? movement.terminalVelocity * (1.0f - parachute.windResistance.y)
                                         : movement.terminalVelocity;
    if (velocity.y < terminal) velocity.y = terminal;
    // Limits from above, so a slower fall, or even a rise, is set to the parachute's fall speed at
    // once.
    if (isParachuteDeployed && velocity.y > parachute.maxParachuteFallSpeed)
        velocity.y = parachute.maxParachuteFallSpeed;

    // A parent that overrides y places the character itself, so velocity must not move it as well.
    if ((!myParent || !myParent->overrideY()) && Mathf::Abs(velocity.y) > movement.skinSize)
        myTransform->Translate(0.0f, velocity.y * frameTime, 0.0f, Space::World);

    // Down must be held on a pass-through platform for a while before the drop.
    if (y < 0.0f && fallThroughStartTimer > 0.0f) fallThroughStartTimer -= frameTime;
    if (fallThroughTimer > 0.0f) fallThroughTimer -= frameTime;

    bool ground = grounded;
    SlopeSamples samples;
    FeetResult feet;
    // Holding a ladder keeps the feet test running even while velocity points up.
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
    // Comes before the head test, so that the probes used there have their standing length again.
    if (feet.climbFlag) StopCrouch();
    if (slopes.allowSlopes) TiltToSlope(samples, feet.climbFlag);

    // Head: ceilings stop the rise and the held lift.
    bool headHit = false;
    // The head can only run into something when the body goes up, whether by climbing, by its own
    // speed or on a rising parent.
    if (feet.climbFlag || velocity.y > 0.0f || (myParent && myParent->velocity().y > 0.0f)) {
        float deepest = 0.0f;
        for (const RaycastCollider& probe : headColliders) {
            RaycastHit hit = probe.GetCollision(BackgroundMask());
            if (hit.collider == nullptr) continue;
            if (Platform* platform = PlatformOf(hit)) platform->DoAction(probe, *this);
            // A ceiling's normal points down, so an overlap comes out negative: a probe of 0.5
            // hitting at 0.4 gives -0.1. The most negative value is kept, which frees every head
            // probe.
            float push = hit.normal.y * (probe.distance - hit.distance);
            if (push < -movement.skinSize) {
                if (!headHit || push < deepest) deepest = push;
                headHit = true;
            }
        }
        if (headHit) {
            // A full timer ends the held lift, so the button cannot press the character against
            // the ceiling.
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
                // The timer is set at take-off and blocks another ground jump until it has run
                // out.
                if (jumpButtonTimer <= 0.0f) GroundJump();
            } else if (jumpCount == 1 && jump.canDoubleJump && !isParachuteDeployed) {
                DoubleJump();
            }
        } else if (input.jumpButtonHeld() && jumpHeldTimer < jump.jumpHeldTime && jumpCount == 1) {
            // The lift shrinks as the hold goes on.
            velocity.y += jump.jumpFrameVelocity * frameTime * (jump.jumpHeldTime - jumpHeldTimer);
            // With a hold time of 0.5, a frame velocity of 40 and steps of 0.02, the lift adds 0.4
            // in the first step and 0.2 halfway through.
            jumpHeldTimer += frameTime;
        }
    }

    bool jetpackAsked = input.jetpackButtonHeld() || input.jetpackToggleOn();
    if (jetpackAsked && jetpack.jetpackEnabled && state != CharacterState::STUNNED) {
        float a = jetpack.jetpackFrameVelocity * frameTime;
        if (input.jetpackButtonHeld() || y > 0.0f) {
            // The rise is capped at the fall limit with its sign turned: a terminal velocity of
            // -20 allows +20 up, and flying down below stops at -10.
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
    // Waits for the timer because the feet can still find ground just after take-off, and a reset
    // then would allow a further jump.
    if (ground && jumpButtonTimer <= 0.0f) jumpCount = 0;
    // Releasing the button uses up the lift, so pressing it again in the air does not resume it.
    if (!input.jumpButtonHeld()) jumpHeldTimer = jump.jumpHeldTime;
    if (wallJumpTimer > 0.0f) wallJumpTimer -= frameTime;

    if (wall.canWallJump && (wall.wallJumpTag.empty() || wall.wallJumpTag == currentWallTag)) {
        float ix = input.x();
        bool pressingAway = (wallJumpDirection == RC_Direction::LEFT && ix > 0.0f) ||
                            (wallJumpDirection == RC_Direction::RIGHT && ix < 0.0f);
        // WallJump sets wallJumpTimer to zero, so the window below cannot start a second jump in
        // the same step.
        if (wall.easyWallJump && input.jumpButtonDown() && isWallHolding) WallJump(jump.jumpVelocity);
        // Jump-then-away and away-then-jump both work within the window.
        if (wallJumpTimer > 0.0f) {
            // The two presses may come in either order. When both arrive in one step, the jump is
            // recorded first and the wall jump follows in the next step if the direction is still
            // held.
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

    // The parent's animation replaces all the states below, so the method ends here.
    if (myParent && myParent->overrideAnimation()) {
        ProposeState(myParent->GetAnimationState(*this));
        return;
    }
    if (!(feet.standing || IsGrounded(groundedLookAhead, false) || OnTopStep()) || jumpButtonTimer > 0.0f)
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
            // Runs on the way into holding only; once the state is HOLDING the tools are left
            // alone.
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

// Sets the take-off speed from what the character stands on. The parent's velocity has to be read
// before Unparent lets go of it.
void RaycastCharacterController::GroundJump() {
    auto* rope = dynamic_cast<Rope*>(myParent.get());
    if (rope != nullptr && rope->control) {
        // Off a rope: keep its swing, flattened by its tilt.
        const RopeControl& control = *rope->control;
        float tilt = myTransform->eulerAngles().z * Mathf::Deg2Rad;
        velocity.x = (rope->velocity().x + rope->velocity().y) * control.ropeVelocityFactor;
        // At a tilt of 60 degrees the cosine is 0.5; with a flatten factor of 2 a quarter of the
        // jump velocity remains.
        velocity.y = Mathf::Pow(Mathf::Abs(Mathf::Cos(tilt)), control.jumpFlattenFactor) * jump.jumpVelocity;
        // Counts as the second jump, so no double jump follows from a rope.
        jumpCount = 2;
    } else if (myParent && jump.inheritParentVelocityFactor != 0.0f) {
        float k = jump.inheritParentVelocityFactor;
        Vector3 carried = myParent->velocity();
        velocity.y = jump.jumpVelocity + k * carried.y;
        // Adds to the running speed, while the vertical speed above is replaced: a factor of 0.5
        // on a platform moving at 4 adds 2.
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

// Shared by the easy and the timed wall jump, which differ in the vertical speed they pass. The
// count of 2 rules out a double jump afterwards.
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
        // wallJumpDirection names the wall's side, so the push goes the opposite way; without this
        // option the horizontal speed stays unchanged.
        if (wallJumpDirection == RC_Direction::LEFT)
            velocity.x = wall.wallJumpSpeed.x;
        else if (wallJumpDirection == RC_Direction::RIGHT)
            velocity.x = -wall.wallJumpSpeed.x;
    }
}

}  // namespace lodestar
