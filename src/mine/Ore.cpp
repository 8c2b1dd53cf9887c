/*
 * Turns contact with a loose pickup into one of two outcomes. Ordinary ore goes into the backpack
 * directly from OnTriggerEnter, while a box only shows the Open button and waits for OpenBox to be
 * called. Both paths end the same way: the pickup is taken off MineManager's oreLocationList,
 * counted in the player's statistics and destroyed. Artefacts also subscribe to the radar event in
 * Start.
 */
#include "mine/Ore.h"

#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/UIManager_HUD.h"

#include <algorithm>

namespace lodestar {

namespace {

// The living player, when the contact is the character's.
PlayerManager* LivingPlayerTouching(const Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && !player->playerDead ? player : nullptr;
}

}  // namespace

void Ore::Start() {
    if (type != TileOre_ENUM::Artifact) return;
    // A pickup dropped by digging still has its template's zero; a restored one brings its key along.
    if (originalTilePosition == Vector3::zero()) {
        // Snapping to the nearest cell's centre gives a key that does not depend on where inside
        // the cell the pickup lies.
        TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
        if (TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr)
            originalTilePosition = mine->WorldPositionFromTileIndex(mine->ClosestTileIndexFromWorld(transform()->position()));
    }
    isArtifact = true;
    // Tied to this object: the subscription ends with the pickup.
    MineManager::onArtifactRadar.Subscribe(*this, [this] { onArtifactRadar(); });
}

void Ore::onArtifactRadar() {
    // A marker that has gone inactive counts as none, so the next radar signal spawns a fresh one.
    if (!isArtifact || (tempParticleGameObj && tempParticleGameObj->activeSelf())) return;
    MineManager* mine = Singleton<MineManager>::Instance();
    ParticlePool* pool = ParticlePool::instance();
    if (mine == nullptr || pool == nullptr || !mine->artifactRadarParticleLoopPrefab.valid()) return;
    const Vector3 p = transform()->position();
    // A child of the pickup, so it moves and goes with it.
    tempParticleGameObj = pool->Spawn(mine->artifactRadarParticleLoopPrefab, Vector3(p.x, p.y, p.z - 0.8f),
                                      Quaternion::identity(), transform());
}

void Ore::OnTriggerEnter(Collider& other) {
    PlayerManager* player = LivingPlayerTouching(other);
    // If another enter event arrives after the pickup was taken, collected keeps it from being
    // added twice.
    if (player == nullptr || collected) return;
    if (IsBox()) {
        if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowOpenButton(gameObject());
        return;
    }
    // A full backpack refuses it, and the pickup stays where it lies.
    if (!player->backpack || !player->backpack->AddToBackpack(type, true, false, originalTilePosition)) return;
    if (type == TileOre_ENUM::Collectible && player->inventory) player->inventory->AddRandomItem(1, 4);
    collected = true;
    LeaveMine();
    player->playerStats.IncrementOre(type);
    Destroy(gameObject());
}

// Leaving one box hides the button even when another box is still touched; this brings it back on
// the next stay event.
void Ore::OnTriggerStay(Collider& other) {
    if (!IsBox() || collected || LivingPlayerTouching(other) == nullptr) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowOpenButton(gameObject());
}

void Ore::OnTriggerExit(Collider& other) {
    // Tests the tag and not playerDead, so the button is also hidden when the character died at
    // the box.
    if (!IsBox() || !other.CompareTag("Player")) return;
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideOpenButton();
}

void Ore::OpenBox() {
    MineManager* mine = Singleton<MineManager>::Instance();
    const Vector3 position = transform()->position();
    if (type == TileOre_ENUM::BigBox) {
        const int draws = Random::Range(7, 14);
        if (mine != nullptr) mine->OpenBigBox(draws, position);
    } else if (type == TileOre_ENUM::Box) {
        if (mine != nullptr) mine->OpenBox(1, position);
    } else {
        // Any other type leaves the pickup in place: nothing is removed, counted or destroyed.
        return;
    }
    LeaveMine();
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) player->playerStats.IncrementOre(type);
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideOpenButton();
    Destroy(gameObject());
}

// Matches by object identity, so other ore lying at the same spot keeps its entry in the list.
void Ore::LeaveMine() {
    if (MineManager* mine = Singleton<MineManager>::Instance())
        std::erase_if(mine->oreLocationList, [this](const Ref<GameObject>& o) { return o.get() == gameObject(); });
}

}  // namespace lodestar
