/*
 * Feeds a character's states, speeds and input to an animator, turns the model and runs the death
 * ragdoll. State events arrive through the subscriptions made in Start; Update sends the per-frame
 * values, steps the turn and then watches the ragdoll, and LateUpdate repairs what the animator
 * has missed. EnableRagdoll and DisableRagdoll are a pair: the first saves each body's settings
 * and the second restores them along with the pose taken in Start. WatchRagdoll compares the root
 * with lastPosition, so Update must store that position last.
 */
#include "movement/PlayerModelAnimator.h"

#include "game/AchievementIds.h"
#include "movement/ModelFacing.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Achievements.h"
#include "platform/services/Settings.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

namespace {
// Degrees per second the model turns by.
constexpr float kTurnSpeed = 800.0f;
// Farther than this, the body has left the model, or has moved on from where it lay.
constexpr float kFlungDistance = 0.5f;
// Moves smaller than this are the physics settling, not flight.
constexpr float kSmallestMove = 0.01f;
// Compared with the length of the path flown, not with the straight line from start to end.
constexpr float kFlingAchievementDistance = 50.0f;
// Ragdolled bones weigh this much, whatever they weighed before.
constexpr float kBoneMass = 0.5f;
// The largest sideways push; each bone takes a random share of it.
constexpr float kDeathPush = 50.0f;
}  // namespace

void PlayerModelAnimator::Start() {
    if (controller) {
        controller->CharacterAnimationEvent.Subscribe(
            *this, [this](CharacterState state, CharacterState previous) { OnCharacterState(state, previous); });
        controller->CharacterMineAnimationEvent.Subscribe(
            *this, [this](CharacterMineState state, CharacterMineState previous) { OnCharacterMineState(state, previous); });
        playerHealth = controller->GetComponent<SimpleHealth>();
    } else {
        Log::Error("Missing RaycastCharacterController on PlayerModelAnimator");
    }
    if (animator)
        animator->feetPivotActive = 1.0f;
    else
        Log::Error("Missing Animator on PlayerModelAnimator");
    for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>()) {
        boneRig.emplace_back(body);
        // Taken while the bones still have their starting pose, because DisableRagdoll puts them
        // back to exactly these local values.
        restPose_.push_back({body->transform(), body->transform()->localPosition(), body->transform()->localRotation()});
    }
    locPos = transform()->localPosition();
    targetRotation = transform()->localRotation();
    if (root) lastPosition = root->position();
}

bool PlayerModelAnimator::AnimatorPlaying() const { return animator && animator->isActiveAndEnabled(); }

void PlayerModelAnimator::OnCharacterState(CharacterState state, CharacterState previousState) {
    // Kept even while the animator is off, so that LateUpdate can send the state once it plays
    // again.
    currentState = state;
    if (AnimatorPlaying()) {
        animator->SetInteger("State", static_cast<int>(state));
        animator->SetInteger("PreviousState", static_cast<int>(previousState));
    }
    timer = 0.0f;
    // The reset waits for LateUpdate, where the rig is moved back under the model.
    if (state == CharacterState::LEDGE_CLIMB_FINISHED || previousState == CharacterState::CLIMB_TOP_OF_LADDER_UP)
        doReset = true;
}

void PlayerModelAnimator::OnCharacterMineState(CharacterMineState state, CharacterMineState previousState) {
    if (animator) {
        animator->SetInteger("MineState", static_cast<int>(state));
        animator->SetInteger("MinePreviousState", static_cast<int>(previousState));
    }
    timer = 0.0f;
}

void PlayerModelAnimator::Update() {
    timer += RaycastCharacterController::FrameTime();
    if (AnimatorPlaying()) SetParameters();
    isFirstFrame = false;
    UpdateFacing();
    Transform* model = transform();
    // The turn is limited by time: a frame of 0.02 s turns the model by at most 16 degrees, and a
    // half turn takes about 0.225 s.
    model->SetLocalRotation(Quaternion::RotateTowards(model->localRotation(), targetRotation, kTurnSpeed * Time::deltaTime()));
    WatchRagdoll();
    if (root) lastPosition = root->position();
}

void PlayerModelAnimator::SetParameters() {
    if (!controller) return;
    const Vector2 velocity = controller->Velocity();
    animator->SetFloat("VelocityX", velocity.x);
    animator->SetFloat("VelocityY", velocity.y);
    animator->SetBool("FirstFrame", isFirstFrame);
    animator->SetFloat("Timer", timer);
    if (RaycastCharacterInput* input = controller->characterInput) {
        animator->SetFloat("InputX", input->x());
        animator->SetFloat("InputY", input->y());
        animator->SetFloat("HeadLookY", input->headLookY());
    }
    const Vector2 climb = controller->ClimbVelocity();
    animator->SetFloat("ClimbVelocityX", climb.x);
    animator->SetFloat("ClimbVelocityY", climb.y);
    // The death pose plays from the moment health runs out until the ragdoll takes the body.
    animator->SetBool("Dead", playerHealth && playerHealth->Health() <= 0);
}

void PlayerModelAnimator::UpdateFacing() {
    if (!controller) return;
    const Quaternion q = ModelFacing::ParentInverse(*transform());
    const CharacterState state = controller->State();
    const int32_t direction = controller->CurrentDirection();
    if (ModelFacing::FacesClimbable(state)) {
        targetRotation = q * ModelFacing::Turn(0.0f);
        // Forgetting the turn here makes the model go through both steps again after it leaves the
        // climb.
        halfway = allTheWayLeft = allTheWayRight = false;
        return;
    }
    if (state == CharacterState::WALL_SLIDING) {
        if (direction > 0) targetRotation = q * ModelFacing::Turn(270.0f);
        if (direction < 0) targetRotation = q * ModelFacing::Turn(-270.0f);
        return;
    }
    // Turning round, the model faces the viewer for a frame on the way.
    const Quaternion upright = ModelFacing::Upright(q);
    // With all flags clear, the first frame aims at 180 and sets halfway, the second aims at -270
    // and sets allTheWayLeft, and later frames return early until the direction changes. The two
    // end angles lie half a turn apart, where RotateTowards has no shorter way; the frame spent
    // aiming at 180 tips the turn to the viewer's side.
    if (direction > 0) {
        allTheWayRight = false;
        if (allTheWayLeft) return;
        if (!halfway) {
            targetRotation = upright * ModelFacing::Turn(180.0f);
            halfway = true;
        } else {
            targetRotation = upright * ModelFacing::Turn(-270.0f);
            halfway = false;
            allTheWayLeft = true;
        }
    } else if (direction < 0) {
        allTheWayLeft = false;
        if (allTheWayRight) return;
        if (!halfway) {
            targetRotation = upright * ModelFacing::Turn(180.0f);
            halfway = true;
        } else {
            targetRotation = upright * ModelFacing::Turn(270.0f);
            halfway = false;
            allTheWayRight = true;
        }
    } else {
        targetRotation = upright * ModelFacing::Turn(180.0f);
    }
}

// Runs each frame in two modes. With the ragdoll off it records a finished fling once and clears
// the counters for the next; with it on it adds up the path and waits for the body to rest.
void PlayerModelAnimator::WatchRagdoll() {
    if (!root) return;
    const Vector3 at = root->position();
    if (!ragdollEnabled_) {
        // A distance still held after the ragdoll has ended is a fling not yet recorded.
        // RecordFling sets it to zero, so the next frame does not record it again.
        if (distanceTravelled_ > 0.0f) RecordFling();
        tempDistanceTravelled = 0.0f;
        settlePosition = Vector3::zero();
        settleTime = 0.0f;
        return;
    }
    const float moved = Vector3::Distance(at, lastPosition);
    if (moved > kSmallestMove) tempDistanceTravelled += moved;
    // The path is summed from the first move, but it counts as a fling only once the body is clear
    // of the model. A body that collapses on the spot leaves the distance at zero.
    if (Vector3::Distance(at, transform()->position()) > kFlungDistance) distanceTravelled_ = tempDistanceTravelled;
    // The zero vector stands for no resting place chosen yet.
    if (settlePosition == Vector3::zero()) settlePosition = at;
    // Leaving the resting place restarts the wait and renews the stun, so the character stays
    // stunned for as long as the body keeps flying.
    if (Vector3::Distance(at, settlePosition) > kFlungDistance) {
        settlePosition = at;
        settleTime = 0.0f;
        if (controller && playerHealth) controller->Stun(playerHealth->dieDelay + playerHealth->respawnDelay);
        return;
    }
    settleTime += Time::deltaTime();
    // The body has stayed within 0.5 of one place for longer than dieDelay. Clearing the flag
    // makes the next Update record the fling; the bones stay under physics until DisableRagdoll.
    if (playerHealth && settleTime > playerHealth->dieDelay) {
        StartCoroutine(playerHealth->Respawn());
        ragdollEnabled_ = false;
    }
}

void PlayerModelAnimator::RecordFling() {
    const float distance = distanceTravelled_;
    distanceTravelled_ = 0.0f;
    // A body the physics lost (no finite distance) sets no record.
    if (!std::isfinite(distance)) return;
    if (distance >= kFlingAchievementDistance) Achievements::Unlock(Settings::GetString(AchievementIds::kFlingSetting, AchievementIds::kFling));
    // With a player present the standing record is reported, so a shorter fling sends the old best
    // again; without one, this fling stands alone.
    float best = distance;
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        float& record = player->playerStats.maxRagdollDistance;
        record = Mathf::Max(record, distance);
        best = record;
    }
    // Hundredths of a unit, floored; a record beyond any score the board takes is capped.
    const double score = std::min(std::floor(static_cast<double>(best) * 100.0), 9.0e18);
    // A best of 12.345 is sent as 1234. The cap of 9.0e18 lies below the largest int64_t, which
    // keeps the cast defined.
    Achievements::ReportScore(Settings::GetString(AchievementIds::kFlingBoardSetting, AchievementIds::kFlingBoard), static_cast<int64_t>(score));
}

void PlayerModelAnimator::LateUpdate() {
    if (doReset) {
        // The ledge and ladder-top climbs end with the rig back under the model.
        Transform* spine = animator ? animator->GetBoneTransform("Spine") : nullptr;
        if (spine != nullptr && spine->parent() != nullptr && spine->parent()->parent() != nullptr)
            spine->parent()->parent()->SetLocalPosition(Vector3::zero());
        // Cleared even when the bone was not found, so the reset is tried once per request.
        doReset = false;
    }
    // Catches a state event that came while the animator was off, which OnCharacterState could not
    // send.
    if (AnimatorPlaying() && animator->GetInteger("State") != static_cast<int>(currentState))
        animator->SetInteger("State", static_cast<int>(currentState));
}

void PlayerModelAnimator::EnableRagdoll() {
    // The animator goes off first, so that it does not write poses over bones that physics is
    // moving.
    if (animator) animator->SetEnabled(false);
    ragdollEnabled_ = true;
    // A second call while the bones are down (the death clip after an instant ragdoll) keeps the
    // first record of how they were.
    const bool record = beforeRagdoll_.empty();
    // A direction of 0, or no controller, pushes toward negative x like facing left.
    const float push = controller && controller->CurrentDirection() > 0 ? kDeathPush : -kDeathPush;
    for (const Ref<Rigidbody>& bone : boneRig) {
        Rigidbody* body = bone.get();
        if (body == nullptr) continue;
        Collider* collider = body->GetComponent<Collider>();
        // Must come before the changes below, or DisableRagdoll would restore the ragdoll's own
        // settings.
        if (record) beforeRagdoll_.push_back({body, body->isKinematic(), body->mass(), collider != nullptr && collider->enabled()});
        if (collider != nullptr) collider->SetEnabled(true);
        body->SetIsKinematic(false);
        body->SetMass(kBoneMass);
        // A different random share for each bone makes the limbs tumble instead of moving as one
        // block.
        body->AddForce(Vector3(push * Random::Range(0.0f, 1.0f), 0.0f, 0.0f));
    }
}

void PlayerModelAnimator::DisableRagdoll() {
    // Every body as EnableRagdoll found it: bones back to kinematic with their colliders off, and a body
    // that was already under physics (or the model's own collider) as it was.
    for (const BoneState& before : beforeRagdoll_) {
        Rigidbody* body = before.body.get();
        if (body == nullptr) continue;
        body->SetIsKinematic(before.kinematic);
        body->SetMass(before.mass);
        if (Collider* collider = body->GetComponent<Collider>()) collider->SetEnabled(before.colliderEnabled);
    }
    // An empty list is what tells the next EnableRagdoll to record again.
    beforeRagdoll_.clear();
    // The pose follows the loop above, so bones that were kinematic are out of the simulation's
    // hands before they are placed.
    for (const BonePose& pose : restPose_) {
        if (!pose.bone) continue;
        pose.bone->SetLocalPosition(pose.localPosition);
        pose.bone->SetLocalRotation(pose.localRotation);
    }
    if (animator) animator->SetEnabled(true);
    ragdollEnabled_ = false;
    transform()->SetLocalPosition(locPos);
    // Comes after the rest pose, so the root ends at zero even if it is one of the posed bones.
    if (root) root->SetLocalPosition(Vector3::zero());
}

}  // namespace lodestar
