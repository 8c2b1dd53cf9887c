#pragma once

#include "movement/Platform.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"

namespace lodestar {

class GameObject;

// Bounces when the head hits it from below; the first hit releases spawnGameObject (hidden, its
// collider off, until then), later hits bobble it. While bouncing it kills an enemy standing on it.
class UnBreakableBrick : public Platform {
public:
    Ref<GameObject> spawnGameObject;
    // Velocity change given to the spawned object's body.
    Vector3 spawnForce;
    // Seconds after the spawn before the spawned object's collider comes on.
    float spawnActivateTime = 0.5f;
    // The brick's look once it has spawned.
    Sprite hitMaterial;
    bool isActive = true;
    bool hasSpawned = false;

    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;

private:
    Routine Bounce();
    Routine Spawn();
};

}  // namespace lodestar
