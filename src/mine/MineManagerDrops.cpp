/*
 * Puts pickups into the mine: the ore of a broken tile, showers of random ore, and the contents of
 * boxes. The calls end in SpawnOreObject with an ore kind, which creates the pickup, records it in
 * oreLocationList and throws it upward. The delayed forms are coroutines that wait a quarter of a
 * second before each drop, so they take their arguments by value. A big box draws repeatedly, and
 * each draw may start a shower of its own that runs alongside the others.
 */
#include "mine/MineManager.h"
#include "mine/TileFlags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

namespace lodestar {

namespace {

constexpr float kDropWait = 0.25f;
// The upward push and the largest spin of a dropped pickup.
const Vector3 kDropForce(0.0f, 150.0f, 0.0f);
constexpr float kDropTorque = 12.5f;

}  // namespace

void MineManager::SpawnOreObject(int flags, TileIndex index) {
    if (!TileFlags::TileIsOre(flags)) return;
    SpawnOreObject(static_cast<TileOre_ENUM>(TileFlags::GetTileOreType(flags)), index, true);
}

void MineManager::SpawnOreObject(TileOre_ENUM type_ore, TileIndex index, bool spin) {
    TileSystem* mine = MineLayer();
    const auto kind = static_cast<size_t>(type_ore);
    // A kind without a usable template drops nothing and is not recorded.
    if (mine == nullptr || kind >= ore_prefabs.size() || !ore_prefabs[kind].valid()) return;
    const Prefab& prefab = ore_prefabs[kind];
    const Vector3 p = mine->WorldPositionFromTileIndex(index);
    // The template's own height is added to the cell centre, so each kind can rest at its own
    // level in the cell.
    GameObject* ore = Instantiate(prefab, Vector3(p.x, p.y + prefab.rootLocalPosition().y, p.z), Quaternion::identity());
    if (ore == nullptr) return;
    oreLocationList.push_back(ore);
    if (Rigidbody* body = ore->GetComponent<Rigidbody>()) {
        body->AddForce(kDropForce);
        if (spin) {
            // Successive drops turn one way, then the other.
            body->AddTorque(Vector3(0.0f, 0.0f, oreSpinDir * Random::value() * kDropTorque));
            // Flipped only when a spin was really applied, so unspun drops leave the alternation
            // as it was.
            oreSpinDir = -oreSpinDir;
        }
    }
}

Routine MineManager::WaitThenSpawnOreObject(int flags, TileIndex index) {
    co_await WaitForSeconds(kDropWait);
    SpawnOreObject(flags, index);
}

Routine MineManager::WaitThenSpawnOreObject(TileOre_ENUM type_ore, TileIndex index, bool spin) {
    co_await WaitForSeconds(kDropWait);
    SpawnOreObject(type_ore, index, spin);
}

void MineManager::SpawnRandomOreObjects(TileIndex index, int min, int max) {
    // The upper bound is excluded: 3 and 7 give three to six ores.
    const int count = Random::Range(min, max);
    std::vector<TileOre_ENUM> ores;
    for (int i = 0; i < count; ++i) {
        // Shallow ore half the time, the deepest band's one time in ten.
        const float r = Random::value();
        // The cuts give the bands 50, 25, 15 and 10 percent; a draw of 0.8 lands in level3Ore. An
        // empty band yields no ore for that draw, which makes the shower shorter.
        const std::vector<TileOre_ENUM>& table = r < 0.5f ? level1Ore : r < 0.75f ? level2Ore : r < 0.9f ? level3Ore : level4Ore;
        if (!table.empty()) ores.push_back(table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))]);
    }
    // All kinds are drawn before the first wait, and the list moves into the coroutine, which
    // outlives this call.
    StartCoroutine(WaitThenSpawnOreObjects(std::move(ores), index));
}

Routine MineManager::WaitThenSpawnOreObjects(std::vector<TileOre_ENUM> type_ore, TileIndex index) {
    for (const TileOre_ENUM ore : type_ore) {
        co_await WaitForSeconds(kDropWait);
        PlaySfx("Ding");
        SpawnOreObject(ore, index, true);
    }
}

void MineManager::OpenBox(int numItems, const Vector3& position) {
    PlaySfx("PartyHorn");
    if (GameObject* burst = SpawnParticle(bigBoxOpenParticlePrefab, position + Vector3(0.0f, -0.25f, 0.0f)))
        burst->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    StartCoroutine(WaitThenOpenBigBox(numItems, position));
}

void MineManager::OpenBigBox(int numItems, const Vector3& position) {
    PlaySfx("PartyHorn");
    if (GameObject* burst = SpawnParticle(bigBoxOpenParticlePrefab, position + Vector3(0.0f, -0.5f, 0.0f)))
        burst->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    StartCoroutine(WaitThenOpenBigBox(numItems, position));
}

Routine MineManager::WaitThenOpenBigBox(int numItems, Vector3 position) {
    for (int i = 0; i < numItems; ++i) {
        // The position is held by value because the caller's reference may be gone after this
        // wait. The player and the manager are looked up again on each draw for the same reason.
        co_await WaitForSeconds(kDropWait);
        if (Random::value() < 0.3f) {
            PlayerManager* player = Singleton<PlayerManager>::Instance();
            if (player != nullptr && player->inventory) player->inventory->AddRandomItem(1, 4);
        } else if (MineManager* manager = Singleton<MineManager>::Instance()) {
            if (TileSystem* mine = manager->MineLayer())
                manager->SpawnRandomOreObjects(mine->ClosestTileIndexFromWorld(position), 3, 7);
        }
    }
}

void MineManager::GiveSmallBox() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    // The player's cell is read now, so the box appears there even if the player has moved on by
    // then.
    StartCoroutine(WaitThenSpawnOreObject(TileOre_ENUM::Box, player->GetPlayerTileIndex(), false));
}

}  // namespace lodestar
