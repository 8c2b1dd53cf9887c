/*
 * Watches a stone or ladder that something else moves, and keeps its layer entry, look and effects
 * in step with it. Start finds the mine layer and checks whether the piece hangs free from the
 * outset. In LateUpdate a ray that misses starts WaitThenFall, while a hit after fall was set
 * snaps the piece to its cell and ends the watch. With doFallUpdate cleared or no layer, the
 * component disables itself; Fall sets both switches again.
 */
#include "mine/FallDelay_Tutorial.h"

#include "mine/FallingTile.h"
#include "mine/FallingTileLook.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileSystemManager.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

namespace {

bool Holds(const Ref<TileSystem>& layer, int row, int column) { return layer && layer->GetTile(row, column) != nullptr; }

void SpawnEffect(const Prefab& prefab, const Vector3& position) {
    if (!prefab.valid()) return;
    if (ParticlePool* pool = ParticlePool::instance()) pool->Spawn(prefab, position);
}

}  // namespace

void FallDelay_Tutorial::Fall() {
    if (enabled()) return;
    SetEnabled(true);
    doFallUpdate = true;
}

void FallDelay_Tutorial::Start() {
    cachedTransform = transform();
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem) {
        Log::Error("FallDelay_Tutorial: no mine layer in the scene");
        doFallUpdate = false;
        return;
    }
    ts = tiles->MineTileSystem;
    currentTileIndex = ts->ClosestTileIndexFromWorld(cachedTransform->position());
    raycastLayerMask = LayerMask::AllExcept({"Ore", "Player", "OtherPhysics", "ElevatorRange"});
    const int row = currentTileIndex.row + 1, column = currentTileIndex.column;
    // A tile in the mine, bridge or support layer directly below counts as ground.
    if (!Holds(ts, row, column) && !Holds(tiles->BridgeTileSystem, row, column) &&
        !Holds(tiles->SupportTileSystem, row, column)) {
        doFallUpdate = true;
        startFallUpdate = true;
    }
}

void FallDelay_Tutorial::LateUpdate() {
    if (!doFallUpdate || !ts) {
        SetEnabled(false);
        return;
    }
    start = cachedTransform->position();
    const bool hit = Physics::Raycast(start, Vector3(0.0f, -1.0f, 0.0f), raycastDist, raycastLayerMask);
    if (hit && fall) {
        fall = false;
        doFallUpdate = false;
        startFallUpdate = false;
        cachedTransform->SetPosition(ts->WorldPositionFromTileIndex(ts->ClosestTileIndexFromWorld(start)));
        SpawnEffect(LandingParticle, ts->WorldPositionFromTileIndex(currentTileIndex) - Vector3(0.0f, 0.51f, 0.0f));
        if (FallingTileLook* look = GetComponent<FallingTileLook>()) look->Settle();
    } else if (!hit && !delaying) {
        StartCoroutine(WaitThenFall(start));
    }

    const TileIndex c = ts->ClosestTileIndexFromWorld(start);
    if (c == currentTileIndex) return;
    const TileIndex old = currentTileIndex;
    // A taken target cell leaves the index unchanged, so the move is retried next frame. If the
    // old cell holds no entry, there is nothing to carry and the index simply follows.
    if (ts->GetTile(old) != nullptr && !FallingTile::MoveEntry(*ts, old, c)) return;
    if (!isLadder) FallingTile::ExtendSupportInto(old);
    currentTileIndex = c;
    if (FallingTileLook* look = GetComponent<FallingTileLook>()) look->Follow(c);
    if (MineManager* manager = Singleton<MineManager>::Instance()) manager->MakeTilesFall(c);
}

Routine FallDelay_Tutorial::WaitThenFall(Vector3 pos) {
    delaying = true;
    const TileIndex cell = ts->ClosestTileIndexFromWorld(pos);
    const TileData* below = ts->GetTile(cell.row + 1, cell.column);
    // Above a tile that can fall, the piece goes at once, without shake, sound or delay.
    if (below != nullptr && TileFlags::TileCanFall(below->userFlags)) {
        fall = true;
        delaying = false;
        co_return;
    }
    FallingTileLook* look = GetComponent<FallingTileLook>();
    if (look != nullptr) look->Lift(*ts, currentTileIndex, Vector3::zero());
    if (!isLadder) {
        if (particleEffectPrefab.valid()) {
            SpawnEffect(particleEffectPrefab, cachedTransform->position() - Vector3(0.0f, 0.5f, 0.0f));
            if (look != nullptr) look->StartShake();
            SoundManager* sound = SoundManager::Instance();
            // A piece that already hung free at Start falls without the warning sound.
            if (!startFallUpdate && sound != nullptr) fallSound = sound->PlaySound("RockfallStart");
        }
    } else {
        // The steps lose their colliders before the delay, so a ladder stops carrying as soon as
        // the warning begins.
        for (const Ref<BoxCollider>& step : LadderStepColliders)
            if (step) step->SetEnabled(false);
    }
    co_await WaitForSeconds(fallDelay);
    if (look != nullptr) look->StopShake();
    fall = true;
    delaying = false;
}

void FallDelay_Tutorial::OnDestroy() {
    // The sound may outlast the stone, so its handle is stopped here.
    if (fallSound.isPlaying()) fallSound.Stop();
}

}  // namespace lodestar
