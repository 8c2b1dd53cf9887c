/*
 * Turns its charge into a number of tiles at start, then spends one for each tile it breaks and
 * flies on until the number is used up or a tile resists. The last touch shows the hit effect and
 * removes the shot.
 */
#include "player/MiningLaserChargedBullet.h"

#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "player/MiningLaserShot.h"

#include <cmath>

namespace lodestar {

void MiningLaserChargedBullet::Start() {
    rb = GetComponent<Rigidbody>();
    if (rb) tempVelocity = rb->velocity();
    MiningLaserShot::AimAlongFlight(*gameObject(), tempVelocity);
    // Rounded down: a charge of 0.5 gives 15 tiles, and 0.25 gives 7, from 7.5.
    blocksToDestroy = static_cast<int32_t>(std::floor(bulletChargedPercentage * static_cast<float>(MAX_BLOCKS)));
}

void MiningLaserChargedBullet::OnTriggerEnter(Collider& /*other*/) {
    const Vector3 position = transform()->position();
    if (!dead) {
        TileIndex cell;
        MineManager* mine = Singleton<MineManager>::Instance();
        // A touch whose nearest cell holds no tile costs nothing, as when a neighbour's hit has
        // already cleared it.
        if (mine != nullptr && MiningLaserShot::ClosestMineCell(position, cell) && MiningLaserShot::MineTileAt(cell)) {
            if (mine->DestroyTileAtIndex(cell, true, true))
                --blocksToDestroy;
            else
                dead = true;
        }
        if (!dead && blocksToDestroy > 0) return;
    }
    MiningLaserShot::HitEffect(position);
    Destroy(gameObject());
}

void MiningLaserChargedBullet::OnUnpause() {
    if (rb) rb->SetVelocity(tempVelocity);
}

}  // namespace lodestar
