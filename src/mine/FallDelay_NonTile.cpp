/*
 * Drops its object through FallingTile::Step while a ray straight down from start misses, and
 * clears fall and velocity once it hits. Having no layer entry, it uses the mine layer just as the
 * grid on which Step snaps the object.
 */
#include "mine/FallDelay_NonTile.h"

#include "mine/FallingTile.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace lodestar {

namespace {
constexpr float kRayLength = 0.5f;
}  // namespace

void FallDelay_NonTile::Start() {
    cachedTransform = transform();
    raycastLayerMask = LayerMask::AllExcept({"Support", "Climable", "Ladder"});
}

void FallDelay_NonTile::Update() {
    start = cachedTransform->position();
    if (!Physics::Raycast(start, Vector3(0.0f, -1.0f, 0.0f), raycastDist, raycastLayerMask)) {
        fall = true;
        MakeBlockFall();
    } else if (fall) {
        fall = false;
        velocity = Vector3::zero();
    }
}

void FallDelay_NonTile::MakeBlockFall() {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    // Without a mine layer there is no grid to snap to, so nothing moves.
    if (tiles == nullptr || !tiles->MineTileSystem) return;
    const FallingTile::Motion motion{mass, terminalVelocity, maxFrameTime, kRayLength, raycastLayerMask};
    FallingTile::Step(*cachedTransform, velocity, motion, *tiles->MineTileSystem);
}

}  // namespace lodestar
