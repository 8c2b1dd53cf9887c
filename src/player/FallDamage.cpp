/*
 * Tracks one fall at a time from two sides: the controller's state event starts and ends it, and
 * Update samples its speed and tries the parachute in between. They share isFalling_ and
 * fallSpeed, which is back at 0 whenever a fall ends, so no fall inherits the speed of the one
 * before. Speeds are negative downward, so a faster fall is a smaller number and the threshold is
 * tested with <=.
 */
#include "player/FallDamage.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

namespace lodestar {

void FallDamage::Start() {
    if (!controller) controller = GetComponent<RaycastCharacterController>();
    if (!controller) {
        Log::Error("FallDamage script not attached to a character");
        return;
    }
    subscription_ = controller->CharacterAnimationEvent.Subscribe(
        *this, [this](CharacterState state, CharacterState previous) { OnStateChanged(state, previous); });
    // Replaces whatever threshold was set before, so only a fall that reaches full speed counts.
    minSpeedForAction = controller->movement.terminalVelocity;
}

void FallDamage::OnDestroy() {
    // The callback holds this object, so it must not outlive it. An id of 0 means Start never
    // subscribed.
    if (controller && subscription_ != 0) controller->CharacterAnimationEvent.Unsubscribe(subscription_);
}

void FallDamage::OnStateChanged(CharacterState state, CharacterState) {
    // Outside a fall only FALLING matters; any other change is ignored, so walking or climbing
    // never counts as a landing.
    if (!isFalling_) {
        if (state == CharacterState::FALLING) isFalling_ = true;
        return;
    }
    switch (state) {
        case CharacterState::IDLE:
        case CharacterState::WALKING:
        case CharacterState::RUNNING:
        case CharacterState::SLIDING:
        case CharacterState::HOLDING:
        // These states mean the character has come to rest on something, which ends the fall with
        // its consequences.
        case CharacterState::CLIMBING: Land(); break;
        case CharacterState::FALLING:
        case CharacterState::FALLING_PARACHUTE: break;
        default:
            // A jump, the jetpack, a ledge: the fall ends without a landing.
            fallSpeed = 0.0f;
            isFalling_ = false;
            break;
    }
}

void FallDamage::Update() {
    if (!controller) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (!isFalling_) {
        // Repeated every frame outside a fall, so the parachute closes however the fall ended.
        controller->SetIsParachuteDeployed(false);
        if (player != nullptr) player->CloseParachute();
        return;
    }
    // Keeps the fastest speed, not the latest: samples of -3, -9 and -6 leave -9.
    fallSpeed = std::min(fallSpeed, controller->Velocity().y);
    if (fallSpeed <= minSpeedForAction && !controller->IsParachuteDeployed() && player != nullptr && player->inventory) {
        // Without a parachute this fails, and is tried again next frame.
        const bool opened = player->inventory->Use(InventoryItem_Enum::Parachute, player->GetPlayerTileIndex());
        controller->SetIsParachuteDeployed(opened);
        if (opened) {
            // The speed gathered before opening is forgotten, so the landing is judged only by
            // what follows.
            fallSpeed = 0.0f;
            player->OpenParachute();
        }
    }
}

void FallDamage::Land() {
    isFalling_ = false;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    const bool drink = player != nullptr && player->inventory && player->inventory->EnergyDrinkActive;
    // An active energy drink cancels the fall action whatever the speed. With a threshold of -8, a
    // fall of -8 triggers it and one of -7.9 does not.
    if (fallSpeed <= minSpeedForAction && !drink) {
        switch (fallDamageAction) {
            case FallDamageAction::STUN: controller->Stun(stunTime); break;
            case FallDamageAction::SEND_MESSAGE_DIE:
                // A player already dead is not killed or counted a second time.
                if (player == nullptr || !player->playerDead) {
                    Log::Info("Player killed by falling!");
                    PlaySfx("FallDeath");
                    // Counted in god mode too, where dying then does nothing.
                    if (player != nullptr) PlayerStatistics::Add(player->playerStats.totalFallDeaths, 1);
                    if (auto* health = GetComponent<SimpleHealth>()) health->Die(true);
                }
                break;
            case FallDamageAction::SEND_MESSAGE_HIT: gameObject()->SendMessage("Hit", fallSpeed); break;
            case FallDamageAction::SIMPLE_HEALTH_DAMAGE:
                if (auto* health = GetComponent<SimpleHealth>()) health->FallDamage(fallSpeed);
                break;
        }
    }
    fallSpeed = 0.0f;
}

}  // namespace lodestar
