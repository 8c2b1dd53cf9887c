/*
 * Shared steps of both laser shots: aiming at launch, finding the mine cell at a position, and
 * showing the hit. The cell queries read the mine's tile layer afresh at each call and report
 * failure when there is none.
 */
#include "player/MiningLaserShot.h"

#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

namespace {

TileSystem* MineLayer() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
}

}  // namespace

void MiningLaserShot::AimAlongFlight(GameObject& shot, const Vector3& velocity) {
    const float speed = Vector3(velocity.x, velocity.y, 0.0f).magnitude();
    // A shot at rest has no direction, and the division by speed below needs one above 0.
    if (speed <= 0.0f) return;
    Transform* t = shot.transform();
    if (SphereCollider* trigger = shot.GetComponent<SphereCollider>()) {
        const Vector3 scale = t->lossyScale();
        // The radius is in the collider's own units; the larger of the two scales brings it to
        // world size.
        const float radius = trigger->radius() * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y));
        // Moves the trigger back until its front edge trails the shot's position by kLead, so on
        // contact the position is already further in, nearer the struck cell. With radius and lead
        // adding up to 0.5, a velocity of (10, 0) gives an offset of (0.5, 0).
        const Vector3 behind = Vector3(velocity.x, velocity.y, 0.0f) * ((radius + kLead) / speed);
        trigger->SetCenter(t->InverseTransformPoint(t->position() - behind));
    }
    if (Transform* look = t->Find("Look"))
        look->SetRotation(Quaternion::Euler(0.0f, 0.0f, Mathf::Atan2(velocity.y, velocity.x) * Mathf::Rad2Deg));
}

bool MiningLaserShot::ClosestMineCell(const Vector3& position, TileIndex& cell) {
    TileSystem* mine = MineLayer();
    if (mine == nullptr) return false;
    // This is the nearest cell whether or not it holds a tile; MineTileAt tells which.
    cell = mine->ClosestTileIndexFromWorld(position);
    return true;
}

bool MiningLaserShot::MineTileAt(TileIndex cell) {
    TileSystem* mine = MineLayer();
    return mine != nullptr && mine->GetTile(cell) != nullptr;
}

void MiningLaserShot::HitEffect(const Vector3& position) {
    MineManager* mine = Singleton<MineManager>::Instance();
    ParticlePool* pool = ParticlePool::instance();
    if (mine == nullptr || pool == nullptr || !mine->mineLaserHitParticlePrefab.valid()) return;
    pool->Spawn(mine->mineLaserHitParticlePrefab, position - Vector3(0.0f, 0.0f, 0.5f));
}

}  // namespace lodestar
