/*
 * Plays the part of a player's controls for an enemy. A routine started in Start calls Decide at
 * intervals; Decide clears the input, asks ChooseAction for an action and turns it into x and jump
 * values. ChooseAction passes its plan through moveDirection and goalPosition, and moveDirection
 * is also kept for steering while the enemy is in the air. Planning over boxes needs geometry to
 * be filled and the feet to be on a box collider; the kill methods all simply destroy the object.
 */
#include "movement/kit/EnemyAIController.h"

#include "movement/RaycastCharacterController.h"
#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"

namespace lodestar {

namespace {

// Layer 3 gives 8; a layer outside 0 to 31 gives no bit, so it adds nothing to the mask.
int LayerBit(int32_t layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

bool InTheAir(CharacterState state) {
    return state == CharacterState::JUMPING || state == CharacterState::FALLING || state == CharacterState::AIRBORNE;
}

// Slightly less than full input: the step off or the run-up to a jump is not taken at full speed.
constexpr float kEased = 1.0f / 1.1f;

}  // namespace

void EnemyAIController::Start() {
    if (!me) me = GetComponent<RaycastCharacterController>();
    // A target controller, when set, replaces any target transform given separately.
    if (targetController) target = targetController->transform();
    StartCoroutine(DecideRepeatedly());
}

Routine EnemyAIController::DecideRepeatedly() {
    for (;;) {
        // The wait comes first, so the first decision falls decideTime after the start; the value
        // is read anew each round.
        co_await WaitForSeconds(decideTime);
        Decide();
    }
}

void EnemyAIController::PressJump() {
    SetJumpButtonDown(true);
    SetJumpButtonHeld(true);
}

void EnemyAIController::Decide() {
    // Starting from neutral input lets each action set only what it needs, and lets go of a jump
    // pressed by the last decision.
    SetX(0.0f);
    SetY(0.0f);
    SetJumpButtonDown(false);
    SetJumpButtonHeld(false);
    if (!me || !target) return;
    // In the air no new plan is made: the enemy keeps to the direction it took off with, at about
    // 0.91 of full input.
    if (InTheAir(me->State())) {
        SetX(moveDirection * kEased);
        return;
    }
    switch (ChooseAction()) {
        case CHASE:
        case DROP_OFF:
            SetX(moveDirection);
            break;
        case GO_TO_JUMP: {
            const float myX = transform()->position().x;
            // With a goal of 4 and an xDelta of 0.5, an enemy at 3.7 jumps in moveDirection, while
            // one at 3 first walks right to the goal.
            if (Mathf::Abs(myX - goalPosition) < xDelta) {
                SetX(moveDirection * kEased);
                PressJump();
            } else {
                SetX(goalPosition > myX ? kEased : -kEased);
            }
            break;
        }
        case JUMP_UP:
            SetX(moveDirection);
            PressJump();
            break;
        case NOTHING:
            break;
    }
}

BoxCollider* EnemyAIController::StandingBox() const {
    const int mask = LayerBit(me->passThroughLayer) | LayerBit(me->backgroundLayer);
    for (const RaycastCollider& probe : me->feetColliders) {
        RaycastHit hit = probe.GetCollision(mask, 0.01f);
        if (auto* box = dynamic_cast<BoxCollider*>(hit.collider)) return box;
    }
    return nullptr;
}

EnemyAIController::Action EnemyAIController::ChooseAction() {
    const Vector3 my = transform()->position();
    const Vector3 aim = target->position();
    const bool targetGrounded = targetController && targetController->IsGrounded(true);
    BoxCollider* standing = StandingBox();
    // The empty bounds are a placeholder; they are read only in branches that require a standing
    // box.
    const Bounds on = standing != nullptr ? standing->bounds() : Bounds();

    // A target in the air counts only when it is beyond a plain jump: with yDelta 0.25 and
    // jumpHeight 2, more than 2.25 above. Nearer ones are left to the straight jump below.
    if (aim.y > my.y && (targetGrounded || aim.y > my.y + yDelta + jumpHeight) && !InTheAir(me->State()) &&
        standing != nullptr) {
        // The highest box within a jump: one starting right of this box's left end and within a jump
        // of its right end, or the mirror image to the left.
        float best = -9999.0f;
        bool chosen = false;
        for (const Ref<BoxCollider>& ref : geometry) {
            BoxCollider* box = ref.get();
            if (box == nullptr || box == standing) continue;
            const Bounds b = box->bounds();
            // The top must be lower than this box's top plus jumpHeight, and higher than the best
            // so far, so on equal tops the earlier box stays.
            if (!(b.max().y < on.max().y + jumpHeight) || !(b.max().y > best)) continue;
            const bool right = b.min().x > on.min().x && b.min().x < on.max().x + jumpDistance;
            const bool left = b.max().x < on.max().x && b.max().x > on.min().x - jumpDistance;
            if (!right && !left) continue;
            // Take-off is half a jump short of the box but never past this box's edge. Standing on
            // 0 to 10 with a jumpDistance of 4, a box starting at 11 gives 9, and one starting at
            // 13 gives 10.
            const float rightGoal = Mathf::Min(on.max().x, b.min().x - jumpDistance / 2.0f);
            const float leftGoal = Mathf::Max(on.min().x, b.max().x + jumpDistance / 2.0f);
            // When both sides qualify, the take-off point nearer to the enemy wins, and a tie goes
            // right.
            const bool takeLeft = left && (!right || Mathf::Abs(leftGoal - my.x) < Mathf::Abs(rightGoal - my.x));
            goalPosition = takeLeft ? leftGoal : rightGoal;
            moveDirection = takeLeft ? -1.0f : 1.0f;
            best = b.max().y;
            chosen = true;
        }
        return chosen ? GO_TO_JUMP : NOTHING;
    }
    // A target in the air and almost overhead, within 1.5 in x at the default xDelta: zero
    // direction makes the jump go straight up.
    if (!targetGrounded && aim.y > my.y && Mathf::Abs(aim.x - my.x) < 3.0f * xDelta) {
        moveDirection = 0.0f;
        return JUMP_UP;
    }
    if (standing != nullptr && aim.y < my.y + yDelta) {
        // Off the side under which a lower box reaches; every box is tried and the last one that
        // qualifies decides.
        Action action = NOTHING;
        for (const Ref<BoxCollider>& ref : geometry) {
            if (!ref) continue;
            const Bounds b = ref->bounds();
            // The strict comparison also leaves out the standing box itself.
            if (!(b.max().y < on.max().y)) continue;
            // Standing on 0 to 10, a lower box from -3 to 2 has its right end under this one and
            // sticks out to the left, so the way down is left.
            if (b.max().x > on.min().x && b.max().x < on.max().x) {
                moveDirection = -1.0f;
                action = DROP_OFF;
            } else if (b.min().x > on.min().x && b.min().x < on.max().x) {
                moveDirection = 1.0f;
                action = DROP_OFF;
            }
        }
        return action;
    }
    if (Mathf::Abs(aim.x - my.x) > xDelta) {
        moveDirection = aim.x > my.x ? 1.0f : -1.0f;
        return CHASE;
    }
    return NOTHING;
}

void EnemyAIController::OnTriggerEnter(Collider& other) {
    if (HitBox* hitBox = other.GetComponent<HitBox>()) hitBox->Damage(1);
}

void EnemyAIController::Kill() { Destroy(gameObject()); }

void EnemyAIController::KillFromBelow(float) { Destroy(gameObject()); }

void EnemyAIController::KillFromAbove(HitBox&, Collider&) { Destroy(gameObject()); }

}  // namespace lodestar
