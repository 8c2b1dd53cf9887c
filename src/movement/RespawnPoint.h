#pragma once

#include "movement/Platform.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class GameObject;

// Where a dead character comes back: the respawn point that started last, or the one last stood on.
class RespawnPoint : public Platform {
public:
    // From the point's position to where the character's origin goes.
    Vector3 respawnPositionOffset;
    // Carried: nothing reads the four fall-through values.
    float fallThroughTime = 0.26f;
    float dropTime = 0.25f;
    bool requireJump = false;
    bool canFallThrough = false;
    Prefab respawnParticlePrefab;

    // One for all respawn points; none until one has started. Refs, so a destroyed point or effect
    // reads as none.
    static inline Prefab currentRespawnParticlePrefab;
    static inline Ref<GameObject> respawnParticleInstance;
    static inline Ref<RespawnPoint> currentRespawnPoint;

    void DoStart() override;
    void DoAction(const RaycastCollider& collider, RaycastCharacterController& character) override;

    // Puts the character at rest at the current point; nothing without one.
    static void Respawn(RaycastCharacterController& character);
    // The point's effect from the particle pool, at the point; nothing without a point.
    static void PlayRespawnParticle();

private:
    void MakeCurrent();
};

}  // namespace lodestar
