/*
 * Moves an enemy by its transform, using one velocity field that is an x speed while it lives and
 * a y speed once isDead is set. Start copies speed into that field and launches the bob when asked
 * for. Hurting a hit box and dying both set hasHitPlayer, and both stomp paths test it, so an
 * enemy that has hurt someone can no longer be stomped. Kill itself makes no such test.
 */
#include "movement/kit/EnemyPatrol.h"

#include "movement/RaycastCharacterController.h"
#include "movement/kit/EnemyLook.h"
#include "movement/kit/HitBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Tween.h"

namespace lodestar {

namespace {
// A bob up by half a unit that settles within a second, started anew a little after each ends.
constexpr Vector3 kBobble{0.0f, 0.5f, 0.0f};
constexpr float kBobbleTime = 1.0f;
constexpr float kBobbleEvery = 1.05f;
}  // namespace

void EnemyPatrol::Start() {
    velocity = speed;
    if (bobble) StartCoroutine(Bobble());
}

Routine EnemyPatrol::Bobble() {
    for (;;) {
        Tween::PunchPosition(*transform(), kBobble, kBobbleTime);
        co_await WaitForSeconds(kBobbleEvery);
    }
}

void EnemyPatrol::Update() {
    const float dt = Time::deltaTime();
    Transform* self = transform();
    if (isDead) {
        self->Translate(0.0f, velocity * dt, 0.0f, Space::World);
        velocity += Physics::gravity().y * dt;
        return;
    }
    self->Translate(velocity * dt, 0.0f, 0.0f, Space::World);
    const float x = self->position().x;
    if (x < minX || x > maxX) {
        // The scale takes the sign from before the turn, so moving left ends with x scale 1 and
        // moving right with -1.
        self->SetLocalScale(Vector3(Mathf::Sign(velocity), 1.0f, 1.0f));
        velocity = -velocity;
    }
}

void EnemyPatrol::OnTriggerEnter(Collider& other) {
    HitBox* hitBox = other.GetComponent<HitBox>();
    if (hitBox == nullptr || hasHitPlayer) return;
    hasHitPlayer = true;
    hitBox->Damage(1);
    // With a positive speed, a hit box to the right sends it left; one to the left or level sends
    // it right.
    velocity = hitBox->transform()->position().x > transform()->position().x ? -speed : speed;
}

void EnemyPatrol::Kill() {
    hasHitPlayer = true;
    isDead = true;
    StartCoroutine(Die());
}

Routine EnemyPatrol::Die() {
    // The walking speed must not become a vertical one: from zero, Update builds up the fall until
    // stunTime ends.
    velocity = 0.0f;
    ShowEnemyDeath(*gameObject());
    co_await WaitForSeconds(stunTime);
    Destroy(gameObject());
}

void EnemyPatrol::KillFromBelow(float) {
    if (!hasHitPlayer) Kill();
}

void EnemyPatrol::KillFromAbove(HitBox& other, Collider& me) {
    if (hasHitPlayer) return;
    RaycastCharacterController* stomper = other.Character();
    if (stomper == nullptr) return;
    me.SetEnabled(false);
    Kill();
    stomper->SetVelocity(Vector2(stomper->Velocity().x, bounceVelocity));
}

}  // namespace lodestar
