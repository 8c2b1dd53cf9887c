/*
 * Keeps one shared current respawn point, replaced when a point starts or a downward probe touches
 * one, and uses it to place a character and its effect. Moving the character and playing the
 * effect are separate calls.
 */
#include "movement/RespawnPoint.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/services/ParticlePool.h"

namespace lodestar {

void RespawnPoint::MakeCurrent() {
    currentRespawnPoint = this;
    // Copied here, so a prefab changed later on the point is not used until the point is made
    // current again.
    currentRespawnParticlePrefab = respawnParticlePrefab;
}

void RespawnPoint::DoStart() { MakeCurrent(); }

void RespawnPoint::DoAction(const RaycastCollider& collider, RaycastCharacterController&) {
    if (collider.direction == RC_Direction::DOWN) MakeCurrent();
}

void RespawnPoint::Respawn(RaycastCharacterController& character) {
    RespawnPoint* point = currentRespawnPoint.get();
    if (point == nullptr) return;
    // Without this the character would leave the point with the speed it had before.
    character.SetVelocity(Vector2(0.0f, 0.0f));
    character.transform()->SetPosition(point->transform()->position() + point->respawnPositionOffset);
}

void RespawnPoint::PlayRespawnParticle() {
    RespawnPoint* point = currentRespawnPoint.get();
    ParticlePool* pool = ParticlePool::instance();
    if (point == nullptr || pool == nullptr || !currentRespawnParticlePrefab.valid()) return;
    GameObject* effect = pool->Next(currentRespawnParticlePrefab);
    respawnParticleInstance = effect;
    if (effect != nullptr) effect->transform()->SetPosition(point->transform()->position());
}

}  // namespace lodestar
