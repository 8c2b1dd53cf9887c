#pragma once

#include "movement/IEnemy.h"
#include "movement/RaycastCharacterInput.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class BoxCollider;
class RaycastCharacterController;
class Transform;

// The input of a chasing enemy built on the character controller. Every decideTime seconds it looks
// at its target and picks one action: walk towards it, walk off a box to get down to it, go to the
// edge of its box and jump to a higher box, or jump up at it. It plans jumps only while standing on
// one of the level's boxes (geometry). Touching a hit box hurts it; any kill removes the enemy.
class EnemyAIController : public RaycastCharacterInput, public IEnemy {
public:
    enum Action : int32_t { NOTHING = 0, CHASE = 1, DROP_OFF = 2, GO_TO_JUMP = 3, JUMP_UP = 4 };

    // The box colliders of the level's platforms.
    std::vector<Ref<BoxCollider>> geometry;
    // Its own controller; the one on its object when not set.
    Ref<RaycastCharacterController> me;
    // How close in x counts as there, and how much higher counts as higher.
    float xDelta = 0.5f;
    float yDelta = 0.25f;
    // How high and how far its jump reaches, from its controller's tuning.
    float jumpHeight = 0.0f;
    float jumpDistance = 0.0f;
    float decideTime = 0.5f;
    Ref<RaycastCharacterController> targetController;
    Ref<Transform> target;
    // The x to jump off from, and the way to go (-1, 0 or 1).
    float goalPosition = 0.0f;
    float moveDirection = 0.0f;

    // Sets this moment's input from the action chosen.
    void Decide();
    // The action for where the enemy and its target are now; may set goalPosition and moveDirection.
    Action ChooseAction();

    void Kill() override;
    void KillFromBelow(float force) override;
    void KillFromAbove(HitBox& other, Collider& me) override;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine DecideRepeatedly();
    // The first box collider the feet probes stand on, or none.
    BoxCollider* StandingBox() const;
    void PressJump();
};

}  // namespace lodestar
