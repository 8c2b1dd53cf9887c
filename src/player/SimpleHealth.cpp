#include "player/SimpleHealth.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"

#include <cmath>
#include <cstdlib>

namespace lodestar {

namespace {

bool PlayerDeadOrGod() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && (player->playerDead || player->godModeActive);
}

}  // namespace

void SimpleHealth::Start() {
    health = maxHealth;
    if (!controller) controller = GetComponent<RaycastCharacterController>();
    if (!controller) Log::Error("SimpleHealth script not attached to a character");
}

void SimpleHealth::Update() {
    if (invulnerableTimer > 0.0f) invulnerableTimer -= RaycastCharacterController::FrameTime();
}

bool SimpleHealth::CanDie() const { return health > 0 && !PlayerDeadOrGod(); }

void SimpleHealth::Die(bool ragdoll) {
    if (!CanDie()) return;
    health = 0;
    DoZeroHealthAction(ragdoll);
}

void SimpleHealth::Damage(int32_t amount) {
    // No damage to the dead: their death is already under way.
    if (invulnerableTimer > 0.0f || health <= 0) return;
    health = std::max(0, health - std::abs(amount));
    if (health == 0)
        DoZeroHealthAction(false);
    else if (controller)
        controller->Stun(stunTime);
    invulnerableTimer = invulnerableTime;
}

void SimpleHealth::FallDamage(float amount) {
    Damage(fallDamageIsConstant ? static_cast<int32_t>(fallDamageAmount)
                                : static_cast<int32_t>(std::trunc(fallDamageAmount * amount)));
}

void SimpleHealth::DoZeroHealthAction(bool startRagdollImmediate) {
    if (zeroHealthAction == ZeroHealthAction::SEND_MESSAGE_DIED) {
        gameObject()->SendMessage("Died");
        return;
    }
    if (!controller) return;
    float stun = dieDelay + respawnDelay;
    if (!startRagdollImmediate) stun += deathAnimationTimeTillRagdoll;
    controller->Stun(stun);
    controller->SetVelocity(Vector2(0.0f, 0.0f));
    if (transform()->parent() != nullptr) controller->Unparent();
}

Routine SimpleHealth::Respawn() {
    if (controller) controller->SetVelocity(Vector2(0.0f, 0.0f));
    if (zeroHealthAction == ZeroHealthAction::RESPAWN) health = maxHealth;
    co_return;
}

}  // namespace lodestar
