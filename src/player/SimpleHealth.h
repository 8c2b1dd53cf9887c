#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "player/ZeroHealthAction.h"

#include <cstdint>

namespace lodestar {

class RaycastCharacterController;
class SimpleHealthBarUI;

// The character's health: every death goes through Die, every hurting hit through Damage.
class SimpleHealth : public Component {
public:
    Ref<RaycastCharacterController> controller;
    int32_t maxHealth = 10;
    ZeroHealthAction zeroHealthAction = ZeroHealthAction::RELOAD_SCENE;
    Ref<SimpleHealthBarUI> healthBar;
    float fallDamageAmount = 0.0f;
    bool fallDamageIsConstant = false;
    float stunTime = 1.0f;
    // Part of the death stun, and how long a ragdoll must rest to count as settled.
    float dieDelay = 1.0f;
    float respawnDelay = 1.0f;
    float invulnerableTime = 0.0f;
    float deathAnimationTimeTillRagdoll = 1.0f;
    // The controller's climbable layer, kept while the character is dead.
    int32_t tmpClimableLayer = 0;

    int32_t Health() const { return health; }
    int32_t MaxHealth() const { return maxHealth; }
    float HealthAsPercentage() const { return static_cast<float>(health) / static_cast<float>(maxHealth); }
    bool IsInvulnerable() const { return invulnerableTimer > 0.0f; }
    // Die would take effect: alive, and the player neither dead already nor in god mode. The hazards
    // that count a death in the statistics ask first.
    bool CanDie() const;

    // ragdoll true drops the body into the ragdoll at once; false lets the death clip play first.
    virtual void Die(bool ragdoll);
    virtual void Damage(int32_t amount);
    // A fall turned into damage: constant, or proportional to the (negative) fall speed.
    void FallDamage(float amount);
    // The respawn sequence, run once the ragdoll has settled (the player's animator runs it on itself):
    // hidden, put at the respawn point, the point's effect, shown again with full tanks.
    Routine Respawn();

    void Start() override;
    void Update() override;

protected:
    void DoZeroHealthAction(bool startRagdollImmediate);
    // The slot's first death is explained a second after the clone appears.
    Routine ShowFirstDeathMessage();

    int32_t health = 0;
    float invulnerableTimer = 0.0f;
};

}  // namespace lodestar
