#include "mine/FallDelay.h"

#include "mine/FallingTile.h"
#include "mine/FallingTileLook.h"
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileSystemManager.h"
#include "movement/PlacedLadder.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/TileSystem.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"

namespace lodestar {

namespace {

constexpr int kLadder = static_cast<int>(TileItem_ENUM::Ladder);
// Support frames a falling tile must see before it lands.
constexpr int kStrikesToLand = 3;
// Landing dust sits just under the tile's cell.
constexpr float kLandingDustDrop = 0.51f;
constexpr float kWarningDustDrop = 0.5f;

TileSystem* Layer(Ref<TileSystem> TileSystemManager::*layer) {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? (tiles->*layer).get() : nullptr;
}

bool Holds(const TileSystem* layer, int row, int column) { return layer != nullptr && layer->GetTile(row, column) != nullptr; }

int ItemAt(const TileSystem* layer, int row, int column) {
    const TileData* tile = layer != nullptr ? layer->GetTile(row, column) : nullptr;
    return tile != nullptr ? TileFlags::GetTileItemType(tile->userFlags) : -1;
}

void SpawnEffect(const Prefab& prefab, const Vector3& position) {
    if (!prefab.valid()) return;
    if (ParticlePool* pool = ParticlePool::instance()) pool->Spawn(prefab, position);
}

}  // namespace

void FallDelay::Fall() {
    SetEnabled(true);
    doFallUpdate = true;
}

void FallDelay::Start() {
    cachedTransform = transform();
    look_ = GetComponent<FallingTileLook>();
    if (auto* zone = GetComponent<BoxCollider>(); zone != nullptr && zone->isTrigger()) killZone_ = zone;
    ts = Layer(&TileSystemManager::MineTileSystem);
    if (!ts) {
        Log::Error("FallDelay: no mine layer in the scene");
        doFallUpdate = false;
        return;
    }
    const Vector3 position = cachedTransform->position();
    currentTileIndex = ts->ClosestTileIndexFromWorld(position);
    pivotOffset_ = position - ts->WorldPositionFromTileIndex(currentTileIndex);
    raycastLayerMask = isLadder ? LayerMask::AllExcept({"Support", "Climable", "Ore", "Player", "OtherPhysics"})
                                : LayerMask::AllExcept({"Ore", "Player", "OtherPhysics", "ElevatorRange"});
    const int row = currentTileIndex.row + 1, column = currentTileIndex.column;
    if (!Holds(ts.get(), row, column) && !Holds(Layer(&TileSystemManager::BridgeTileSystem), row, column) &&
        (!Holds(Layer(&TileSystemManager::SupportTileSystem), row, column) || isLadder)) {
        doFallUpdate = true;
        startFallUpdate = true;
    }
}

void FallDelay::Update() {
    if (!doFallUpdate || !ts) {
        SetEnabled(false);
        return;
    }
    start = cachedTransform->position();
    if (Supported()) {
        if (strikes < kStrikesToLand)
            ++strikes;
        else if (fall)
            Land();
    } else if (fallDelay < 0.01f) {
        fall = true;
        MakeBlockFall();
    } else if (fall) {
        MakeBlockFall();
    } else if (!delaying) {
        StartCoroutine(WaitThenFall(start));
    }
    TrackCell();
}

TileIndex FallDelay::CellOf(const Vector3& position) const { return ts->ClosestTileIndexFromWorld(position - pivotOffset_); }

Vector3 FallDelay::CentreOf(TileIndex cell) const { return ts->WorldPositionFromTileIndex(cell) + pivotOffset_; }

bool FallDelay::Supported() const {
    // A tile never moves into a cell another tile holds: one without a collider (a ladder in a column,
    // a shaft, a station) holds it up as firmly as solid ground, once the tile is down in its own cell.
    const Vector3 centre = start - pivotOffset_;
    const TileIndex cell = ts->ClosestTileIndexFromWorld(centre);
    if (Holds(ts.get(), cell.row + 1, cell.column) && centre.y <= ts->WorldPositionFromTileIndex(cell).y) return true;
    return Physics::Raycast(centre, Vector3(0.0f, -1.0f, 0.0f), raycastDist, raycastLayerMask);
}

void FallDelay::MakeBlockFall() {
    if (FallingTileLook* look = Look(); look != nullptr && !look->lifted())
        look->Lift(*ts, currentTileIndex, -pivotOffset_);
    SetKillZone(true);
    const FallingTile::Motion motion{mass, terminalVelocity, maxFrameTime, raycastDist, raycastLayerMask};
    FallingTile::Step(*cachedTransform, velocity, motion, *ts, pivotOffset_);
}

void FallDelay::Land() {
    // The entry first catches up with the object (it follows a frame behind), so what is refreshed and
    // re-linked below is the tile in its resting cell.
    TrackCell();
    doFallUpdate = false;
    fall = false;
    startFallUpdate = false;
    strikes = 0;
    velocity = Vector3::zero();
    const TileIndex cell = CellOf(cachedTransform->position());
    cachedTransform->SetPosition(CentreOf(cell));
    if (isLadder) {
        SetLadderSteps(true);
        for (const int row : {cell.row, cell.row + 1})
            if (ItemAt(ts.get(), row, cell.column) == kLadder) ts->RefreshTile(row, cell.column);
        // One ladder with the column it landed on: only the column's top keeps its top step.
        if (auto* placed = GetComponent<PlacedLadder>()) placed->Relink();
    }
    SpawnEffect(LandingParticle, ts->WorldPositionFromTileIndex(cell) - Vector3(0.0f, kLandingDustDrop, 0.0f));
    if (FallingTileLook* look = Look()) look->Settle();
    SetKillZone(false);
}

void FallDelay::TrackCell() {
    const TileIndex c = CellOf(start);
    if (c == currentTileIndex) return;
    const TileIndex old = currentTileIndex;
    // Never over another tile: the support test stops the fall before that.
    if (ts->GetTile(old) != nullptr && !FallingTile::MoveEntry(*ts, old, c)) return;
    if (!isLadder) FallingTile::ExtendSupportInto(old);
    currentTileIndex = c;
    if (FallingTileLook* look = Look()) look->Follow(c);
    ts->RefreshSurroundingTiles(c.row, c.column, true);
    if (MineManager* manager = Singleton<MineManager>::Instance()) manager->MakeTilesFall(c);
}

Routine FallDelay::WaitThenFall(Vector3 pos) {
    delaying = true;
    const TileIndex cell = CellOf(pos);
    const TileData* below = ts->GetTile(cell.row + 1, cell.column);
    // The tile below is falling itself: follow it without a warning.
    if (below != nullptr && TileFlags::TileCanFall(below->userFlags)) {
        fall = true;
        delaying = false;
        co_return;
    }
    FallingTileLook* look = Look();
    if (look != nullptr) look->Lift(*ts, currentTileIndex, -pivotOffset_);
    if (!isLadder) {
        if (particleEffectPrefab.valid()) {
            SpawnEffect(particleEffectPrefab, cachedTransform->position() - Vector3(0.0f, kWarningDustDrop, 0.0f));
            if (look != nullptr) look->StartShake();
            SoundManager* sound = SoundManager::Instance();
            if (!startFallUpdate && sound != nullptr) fallSound = sound->PlaySound("RockfallStart");
        }
    } else {
        SetLadderSteps(false);
    }
    co_await WaitForSeconds(fallDelay);
    if (look != nullptr) look->StopShake();
    fall = true;
    delaying = false;
}

void FallDelay::OnTriggerStay(Collider& other) {
    if (!canKillPlayer || !fall) return;
    GameObject* object = other.gameObject();
    if (object->CompareTag("Player")) {
        PlayerManager* player = Singleton<PlayerManager>::Instance();
        if (player == nullptr) return;
        // The helmet spike breaks the stone (and this object with it) before it can hurt.
        if (player->inventory && player->inventory->Use(InventoryItem_Enum::HelmetSpike, currentTileIndex)) return;
        if (player->playerDead) return;
        SimpleHealth* health = object->GetComponentInParent<SimpleHealth>();
        // Counted only when the death takes effect (not in god mode).
        if (health == nullptr || !health->CanDie()) return;
        PlaySfx("StoneDeath");
        Log::Info("Player killed by Stone!");
        PlayerStatistics::Add(player->playerStats.totalStoneDeaths, 1);
        health->Die(true);
    } else if (object->CompareTag("Ore")) {
        Transform* ore = object->transform();
        const Vector3 at = ore->position();
        ore->SetPosition(Vector3(at.x, cachedTransform->position().y + 1.0f, at.z));
    }
}

void FallDelay::OnDestroy() {
    if (fallSound.isPlaying()) fallSound.Stop();
}

void FallDelay::SetLadderSteps(bool on) {
    for (const Ref<BoxCollider>& step : LadderStepColliders)
        if (step) step->SetEnabled(on);
}

void FallDelay::SetKillZone(bool on) {
    // Only a falling tile has business touching anything, so a resting one costs the contacts nothing.
    if (killZone_ && killZone_->enabled() != on) killZone_->SetEnabled(on);
}

FallingTileLook* FallDelay::Look() const { return look_.get(); }

}  // namespace lodestar
