/*
 * Finds the things the rest of the manager shares: the tile layers, the brush rows and strike
 * counts of a tile, the fog, and the pooled effects. Layers, generator and pool are fetched anew
 * on every call rather than cached, and a missing one gives null. The digging, drop and placing
 * methods therefore test for null before they paint or spawn.
 */
#include "mine/MineManager.h"

#include "mine/FOWSystem.h"
#include "mine/MineGenerator.h"
#include "mine/TileFlags.h"
#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

void MineManager::Awake() {
    if (!pbotPrefab.valid()) Log::Error("Missing Pbot Prefab on MineManager");
    if (!dynamitePrefab.valid()) Log::Error("Missing Dynamite Prefab on MineManager");
    if (!fogOfWarSystem) Log::Error("Missing Fog Of War on MineManager");
    // Positions added before Awake runs are lost here, so the list has to be filled afterwards.
    // The checks above only log; play goes on without the missing piece.
    artifactLocationList.clear();
}

TileSystem* MineManager::MineLayer() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
}

TileSystem* MineManager::SupportLayer() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? tiles->SupportTileSystem.get() : nullptr;
}

TileSystem* MineManager::BridgeLayer() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    return tiles != nullptr ? tiles->BridgeTileSystem.get() : nullptr;
}

int MineManager::ItemAt(const TileSystem* layer, int row, int column) {
    // The -1 lets callers compare the result with an item code without testing the layer or the
    // cell first.
    const TileData* tile = layer != nullptr ? layer->GetTile(row, column) : nullptr;
    return tile != nullptr ? TileFlags::GetTileItemType(tile->userFlags) : -1;
}

const Brush* MineManager::ItemBrush(int item) const { return item_brushes ? (*item_brushes)[item][0] : nullptr; }

const BrushArray* MineManager::CrackRow(int flags) const {
    MineGenerator* generator = Singleton<MineGenerator>::Instance();
    if (generator == nullptr) return nullptr;
    // Ore tiles index the ore table by ore type, all others the mine table by tile type. The
    // pointer leads into the generator's own table, so use it at once and don't keep it.
    if (TileFlags::TileIsOre(flags))
        return generator->ore_brushes ? &(*generator->ore_brushes)[TileFlags::GetTileOreType(flags)] : nullptr;
    return generator->mine_brushes ? &(*generator->mine_brushes)[TileFlags::GetTileType(flags)] : nullptr;
}

int MineManager::StrikesPerState(int flags) const {
    // Brush user flags 9 and 10 of the kind's intact look.
    const BrushArray* row = CrackRow(flags);
    const Brush* intact = row != nullptr ? (*row)[0] : nullptr;
    if (intact == nullptr) return 1;
    // The result runs from 1 to 4: flag 9 adds one, flag 10 adds two, both together give 1 + 1 + 2
    // = 4. It is never 0, which CrackTile needs because it divides by it.
    return 1 + (intact->GetUserFlag(9) ? 1 : 0) + (intact->GetUserFlag(10) ? 2 : 0);
}

void MineManager::RevealFog(TileIndex index) {
    // The fog grid lies one row off the tile grid: tile row 0 is revealed through fog row 1.
    if (fogOfWarSystem) fogOfWarSystem->SetRevealedIndexFromTileIndex(index.column, index.row + 1, 255);
}

GameObject* MineManager::SpawnParticle(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                       Transform* parent) {
    if (!prefab.valid()) return nullptr;
    ParticlePool* pool = ParticlePool::instance();
    return pool != nullptr ? pool->Spawn(prefab, position, rotation, parent) : nullptr;
}

void MineManager::PutBuildSmoke(TileIndex index) {
    if (TileSystem* mine = MineLayer()) SpawnParticle(buildSmokeParticlePrefab, mine->WorldPositionFromTileIndex(index));
}

}  // namespace lodestar
