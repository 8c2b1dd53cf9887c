#pragma once

#include "movement/IEnemy.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Routine.h"

namespace lodestar {

class EnemyBounceAndFallInput;

// A walker built on the character controller that runs a shorter step of its own: no crouch, ledges,
// walls or climbing, no mining and no charges to the player's tanks. It hurts a hit box it touches
// and turns round, until that health is gone; stomped, it bounces the stomper up and dies.
class EnemyBounceAndFall : public RaycastCharacterController, public IEnemy {
public:
    // It has hurt a character to death, or is dying: it hurts and dies no more.
    bool hasHitPlayer = false;

    EnemyBounceAndFallInput* Input() const;

    void Kill() override;
    void KillFromBelow(float force) override;
    void KillFromAbove(HitBox& other, Collider& me) override;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Die();
};

}  // namespace lodestar
