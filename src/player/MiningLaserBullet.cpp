/*
 * Remembers its launch velocity at start, aims itself along it, and on the first touch breaks the
 * nearest mine cell, shows the hit effect and removes itself.
 */
#include "player/MiningLaserBullet.h"

#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "player/MiningLaserShot.h"

namespace lodestar {

void MiningLaserBullet::Start() {
    rb = GetComponent<Rigidbody>();
    // The weapon must have set the velocity by now; this copy is what OnUnpause restores.
    if (rb) tempVelocity = rb->velocity();
    MiningLaserShot::AimAlongFlight(*gameObject(), tempVelocity);
}

void MiningLaserBullet::OnTriggerEnter(Collider& /*other*/) {
    // Touching several colliders at once still breaks no more than one tile.
    if (dead) return;
    const Vector3 position = transform()->position();
    TileIndex cell;
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && MiningLaserShot::ClosestMineCell(position, cell)) mine->DestroyTileAtIndex(cell, true, true);
    dead = true;
    MiningLaserShot::HitEffect(position);
    Destroy(gameObject());
}

void MiningLaserBullet::OnUnpause() {
    if (rb) rb->SetVelocity(tempVelocity);
}

}  // namespace lodestar
