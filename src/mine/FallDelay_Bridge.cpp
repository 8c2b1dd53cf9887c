/*
 * Drops a bridge piece while either of two short rays, cast one unit to its left and right, finds
 * no ground. Start looks for the tile layer two levels up the hierarchy; without it ts stays empty
 * and Update does nothing. Update must store the position in start first, since Supported reads
 * it. MakeBlockFall then moves the object, while the layer entry follows in the Update that starts
 * in the new cell.
 */
#include "mine/FallDelay_Bridge.h"

#include "mine/FallingTile.h"
#include "mine/FallingTileLook.h"
#include "mine/TileFlags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

namespace {
constexpr float kRayLength = 0.5f;
}  // namespace

void FallDelay_Bridge::Start() {
    cachedTransform = transform();
    Transform* parent = cachedTransform->parent();
    Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    ts = grandparent != nullptr ? grandparent->gameObject()->GetComponent<TileSystem>() : nullptr;
    if (!ts) {
        Log::Error("FallDelay_Bridge: not on a tile layer's object");
        return;
    }
    currentTileIndex = ts->ClosestTileIndexFromWorld(cachedTransform->position());
    raycastLayerMask = LayerMask::AllExcept({"Support"});
}

void FallDelay_Bridge::Update() {
    if (!ts) return;
    start = cachedTransform->position();
    if (!Supported()) {
        // Delays below 0.01 s skip the coroutine, so the piece drops in the same frame.
        if (fallDelay < 0.01f) {
            fall = true;
            MakeBlockFall();
        } else if (fall) {
            MakeBlockFall();
        } else if (!delaying) {
            StartCoroutine(WaitThenFall(start));
        }
    } else if (fall) {
        fall = false;
        // Step lets velocity.y grow without limit, so the next fall would otherwise begin at the
        // old speed.
        velocity = Vector3::zero();
        if (FallingTileLook* look = GetComponent<FallingTileLook>()) look->Settle();
    }
    const TileIndex c = ts->ClosestTileIndexFromWorld(start);
    // If the target cell is taken, currentTileIndex stays and the move is tried again next frame.
    if (c != currentTileIndex && FallingTile::MoveEntry(*ts, currentTileIndex, c)) {
        FallingTile::ExtendSupportInto(currentTileIndex);
        currentTileIndex = c;
        if (FallingTileLook* look = GetComponent<FallingTileLook>()) look->Follow(c);
    }
}

bool FallDelay_Bridge::Supported() const {
    const Vector3 down(0.0f, -1.0f, 0.0f);
    return Physics::Raycast(start - Vector3(1.0f, 0.0f, 0.0f), down, kRayLength, raycastLayerMask) &&
           Physics::Raycast(start + Vector3(1.0f, 0.0f, 0.0f), down, kRayLength, raycastLayerMask);
}

void FallDelay_Bridge::MakeBlockFall() {
    // Both ways into a fall pass here, so the look is lifted once, on the first step.
    if (FallingTileLook* look = GetComponent<FallingTileLook>(); look != nullptr && !look->lifted())
        look->Lift(*ts, currentTileIndex, Vector3::zero());
    const FallingTile::Motion motion{mass, terminalVelocity, maxFrameTime, kRayLength, raycastLayerMask};
    FallingTile::Step(*cachedTransform, velocity, motion, *ts);
}

Routine FallDelay_Bridge::WaitThenFall(Vector3 pos) {
    delaying = true;
    const TileIndex cell = ts->ClosestTileIndexFromWorld(pos);
    const TileData* below = ts->GetTile(cell.row + 1, cell.column);
    // A piece above a tile that can fall itself skips the wait.
    if (below == nullptr || !TileFlags::TileCanFall(below->userFlags)) co_await WaitForSeconds(fallDelay);
    fall = true;
    delaying = false;
}

}  // namespace lodestar
