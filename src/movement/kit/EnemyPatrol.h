#pragma once

#include "movement/IEnemy.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lodestar {

// A mover that patrols between minX and maxX, turning at each end, optionally bobbing up and down.
// It hurts a hit box once in its life and turns away; stomped, it bounces the stomper up and dies;
// dead, it drops out of the level under gravity.
class EnemyPatrol : public Component, public IEnemy {
public:
    float maxX = 0.0f;
    float minX = 0.0f;
    // Units per second; positive starts to the right.
    float speed = 0.0f;
    bool bobble = false;
    float stunTime = 0.0f;
    // Upward speed given to whoever stomps it.
    float bounceVelocity = 0.0f;
    // In x while alive, in y once dead.
    float velocity = 0.0f;
    bool hasHitPlayer = false;
    bool isDead = false;

    void Kill() override;
    void KillFromBelow(float force) override;
    void KillFromAbove(HitBox& other, Collider& me) override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Bobble();
    Routine Die();
};

}  // namespace lodestar
