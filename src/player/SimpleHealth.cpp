/*
 * Takes a character from a hit through death to respawn. Damage and Die both end in
 * DoZeroHealthAction, which either sends a message or kills the player and freezes the controller.
 * Respawn is a routine of its own, run later, that undoes what death changed. The two halves share
 * the saved climbable layer and the controller's climableLayerOff flag, which says whether there
 * is a layer to give back.
 */
#include "player/SimpleHealth.h"

#include "movement/PlayerModelAnimator.h"
#include "movement/RaycastCharacterController.h"
#include "movement/RespawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Localization.h"
#include "player/PlaySfx.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealthBarUI.h"
#include "ui/UIManager_PopUp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lodestar {

namespace {

// Seconds between the respawn effect and the character showing again.
constexpr float kShowAfterEffect = 0.1f;
constexpr float kFirstDeathMessageDelay = 1.0f;

// Without a PlayerManager this is false, so a character on its own can still die.
bool PlayerDeadOrGod() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && (player->playerDead || player->godModeActive);
}

bool PlayerDead() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && player->playerDead;
}

}  // namespace

void SimpleHealth::Start() {
    // Health is 0 until this runs, so before it CanDie is false and Damage does nothing.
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
    // Zeroed before the action, so a further Die during it is stopped by CanDie. Unlike Damage,
    // Die takes no notice of the invulnerable time.
    health = 0;
    DoZeroHealthAction(ragdoll);
}

// The sign of the amount is dropped, which the negative fall speeds rely on: from 10 health both 3
// and -3 leave 7, and 12 leaves 0.
void SimpleHealth::Damage(int32_t amount) {
    // No damage to the dead: their death is already under way, and a second one would take the
    // climbable layer they are to get back.
    if (invulnerableTimer > 0.0f || health <= 0 || PlayerDead()) return;
    const int32_t before = health;
    // Wide, so that the most negative hit cannot overflow.
    health = static_cast<int32_t>(std::max<int64_t>(0, int64_t{health} - std::llabs(int64_t{amount})));
    if (healthBar) {
        const auto max = static_cast<float>(maxHealth);
        healthBar->AnimateHealthChange(static_cast<float>(before) / max, static_cast<float>(health) / max);
    }
    // A fatal hit skips the ordinary stun, because the death action sets its own.
    if (health == 0)
        DoZeroHealthAction(false);
    else if (controller)
        controller->Stun(stunTime);
    invulnerableTimer = invulnerableTime;
}

// Fractions are cut toward zero: a factor of 0.5 at speed -9 gives -4.5, passed on as -4, which
// costs 4 health.
void SimpleHealth::FallDamage(float amount) {
    Damage(fallDamageIsConstant ? static_cast<int32_t>(fallDamageAmount)
                                : static_cast<int32_t>(std::trunc(fallDamageAmount * amount)));
}

void SimpleHealth::DoZeroHealthAction(bool startRagdollImmediate) {
    if (zeroHealthAction == ZeroHealthAction::SEND_MESSAGE_DIED) {
        gameObject()->SendMessage("Died");
        return;
    }
    // Comes before the controller check, so the player is killed even when there is no controller
    // to freeze.
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) player->KillPlayer();
    if (!controller) return;
    // With the default times this is 2 seconds for an immediate ragdoll and 3 when the death
    // animation plays first.
    float stun = dieDelay + respawnDelay;
    if (!startRagdollImmediate) stun += deathAnimationTimeTillRagdoll;
    // The stun also lets go of a ledge.
    controller->Stun(stun);
    controller->SetVelocity(Vector2(0.0f, 0.0f));
    // No ladder or rope can be grabbed while dead.
    if (!controller->climableLayerOff) {
        // Copied only while the flag is off, so a repeated call keeps the layer saved by the
        // first.
        tmpClimableLayer = controller->climableLayer;
        controller->climableLayerOff = true;
    }
    // A parent that moves would otherwise carry the body along.
    if (transform()->parent() != nullptr) controller->Unparent();
    if (startRagdollImmediate)
        if (auto* animator = controller->GetComponentInChildren<PlayerModelAnimator>()) animator->EnableRagdoll();
}

Routine SimpleHealth::Respawn() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr) player->SetCharacterVisibility(false);
    if (controller) {
        if (controller->climableLayerOff) {
            controller->climableLayer = tmpClimableLayer;
            controller->climableLayerOff = false;
        }
        controller->SetVelocity(Vector2(0.0f, 0.0f));
    }
    // Only RESPAWN reaches the code after the switch; the other two actions end the routine here.
    switch (zeroHealthAction) {
        case ZeroHealthAction::RESPAWN:
            health = maxHealth;
            if (controller) {
                if (auto* animator = controller->GetComponentInChildren<PlayerModelAnimator>()) animator->DisableRagdoll();
                RespawnPoint::Respawn(*controller);
            }
            co_await WaitForSeconds(respawnDelay);
            RespawnPoint::PlayRespawnParticle();
            co_await WaitForSeconds(kShowAfterEffect);
            break;
        case ZeroHealthAction::RELOAD_SCENE:
            if (Scene* scene = SceneManager::GetActiveScene()) SceneManager::LoadScene(scene->name());
            co_return;
        case ZeroHealthAction::SEND_MESSAGE_DIED: co_return;
    }
    // Fetched again because the waits span many frames, in which the player may have gone.
    player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) co_return;
    player->SetCharacterVisibility(true);
    // Runs as its own coroutine, so the respawn doesn't wait for the message's delay.
    if (player->playerStats.cloneCount < 1) StartCoroutine(ShowFirstDeathMessage());
    player->Respawn();
    PlaySfx("Respawn");
}

Routine SimpleHealth::ShowFirstDeathMessage() {
    co_await WaitForSeconds(kFirstDeathMessageDelay);
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance())
        popUp->AddToMessageQueue(Localization::Get("Game/FIRST DEATH MESSAGE"));
}

}  // namespace lodestar
