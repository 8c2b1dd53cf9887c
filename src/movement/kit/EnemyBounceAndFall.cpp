/*
 * Runs an enemy on the player's character controller with its own start, frame step and deaths.
 * Start swaps in the enemy's input and turns off crouching, ledges, walls and climbing. LateUpdate
 * moves it, and a touch of a hit box deals damage and turns it round. Both special kills end in
 * Kill, which starts Die: stun, show the death, wait, destroy. hasHitPlayer is shared by all of
 * these and blocks further hits and special kills once set.
 */
#include "movement/kit/EnemyBounceAndFall.h"

#include "movement/kit/EnemyBounceAndFallInput.h"
#include "movement/kit/EnemyLook.h"
#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "player/SimpleHealth.h"

namespace lodestar {

EnemyBounceAndFallInput* EnemyBounceAndFall::Input() const {
    // Null when the input is unset or of another kind, so callers test it before use.
    return dynamic_cast<EnemyBounceAndFallInput*>(characterInput.get());
}

void EnemyBounceAndFall::Start() {
    // Not the player's start: no choice of control scheme and no saved velocity.
    characterInput = GetComponent<EnemyBounceAndFallInput>();
    if (!characterInput) Log::Error("Missing EnemyBounceAndFallInput on EnemyBounceAndFall");
    crouch.canCrouch = false;
    ledgeHanging.canLedgeHang = false;
    wall.canWallJump = false;
    wall.canWallSlide = false;
    climbing.allowClimbing = false;
}

void EnemyBounceAndFall::LateUpdate() {
    if (controllerActive && characterInput) {
        frameTime = FrameTime();
        const bool grounded = IsGrounded(groundedLookAhead, true);
        // A stun stops only the sideways movement; the vertical step below still runs, so a
        // stunned enemy goes on falling or rising.
        if (stunTimer > 0.0f) {
            stunTimer -= frameTime;
            ForceSetCharacterState(CharacterState::STUNNED);
        } else {
            MoveInXDirection(grounded);
        }
        MoveInYDirection(grounded);
    }
    // Its look hears the state in every frame, moving or not.
    const CharacterState before = State();
    ApplyStates();
    if (State() == before) CharacterAnimationEvent.Raise(State(), PreviousState());
}

void EnemyBounceAndFall::OnTriggerEnter(Collider& other) {
    HitBox* hitBox = other.GetComponent<HitBox>();
    if (hitBox == nullptr || hasHitPlayer) return;
    hitBox->Damage(1);
    // Once the player has no health left, the enemy deals no more damage and can no longer be
    // killed from above or below.
    if (hitBox->simplehealth && hitBox->simplehealth->Health() <= 0) hasHitPlayer = true;
    if (EnemyBounceAndFallInput* input = Input()) input->direction = -input->direction;
}

void EnemyBounceAndFall::Kill() {
    // Set here to mark the enemy as dying, so that touches and special kills during the wait
    // before its removal are ignored.
    hasHitPlayer = true;
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    StartCoroutine(Die());
}

Routine EnemyBounceAndFall::Die() {
    EnemyBounceAndFallInput* input = Input();
    // The stun and the wait share this one length; without the input it is zero.
    const float stunTime = input != nullptr ? input->stunTime : 0.0f;
    Stun(stunTime);
    ShowEnemyDeath(*gameObject());
    co_await WaitForSeconds(stunTime);
    Destroy(gameObject());
}

void EnemyBounceAndFall::KillFromAbove(HitBox& other, Collider& me) {
    if (hasHitPlayer) return;
    RaycastCharacterController* stomper = other.Character();
    if (stomper == nullptr) return;
    // The collider passed in is switched off as well as the one Kill looks up on this object, as
    // the two may differ.
    me.SetEnabled(false);
    Kill();
    EnemyBounceAndFallInput* input = Input();
    // The stomper keeps its x speed and has its y speed replaced, so the bounce is the same
    // however fast it fell.
    stomper->SetVelocity(Vector2(stomper->Velocity().x, input != nullptr ? input->bounceVelocity : 0.0f));
}

void EnemyBounceAndFall::KillFromBelow(float) {
    if (hasHitPlayer) return;
    // Throws the enemy upwards before it dies; the stun from Kill leaves vertical movement
    // running, so the throw still shows.
    SetVelocity(Vector2(Velocity().x, 30.0f));
    Kill();
}

}  // namespace lodestar
