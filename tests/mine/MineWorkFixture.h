#pragma once

#include "mine/MineGenFixture.h"
#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "mine/TileItem_ENUM.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/FloatingText.h"
#include "platform/services/ParticlePool.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lodestar {

inline constexpr int kIntact = 0;

// A generated Meteor mine without chasms, stones or ore, worked on by hand in the solid Ground0 below
// the surface (rows 45 to 66, columns 40 to 90): the loading scene's mine objects and templates, the
// player hub with what digging and placing read (inventory, precision, strength, statistics), the
// character, and a sound manager that remembers what was played. The generator's own start is kept
// out, so nothing repaints the mine while a test steps the clock.
class MineWork : public MineGen {
protected:
    void SetUp() override {
        MineGen::SetUp();
        sound = engine.Add(std::make_unique<SoundManager>(std::make_unique<NullAudioBackend>()));
        Generate(Meteor, MineGenStartArea::LEFT, [](MineGenerator& g) {
            Bare(g);
            g.loading = true;
        });
        manager = mine.mineManager;
        BuildPlayer();
        engine.Step();
        Forget();
    }

    virtual void BuildPlayer() {
        {
            BuildScope build;
            GameObject* hub = GameObject::Create("PlayerManager");
            player = hub->AddComponent<PlayerManager>();
            player->inventory = inventory = hub->AddComponent<PlayerInventory>();
            player->precision = precision = hub->AddComponent<PlayerPrecision>();
            player->strength = hub->AddComponent<PlayerStrength>();
            player->characterGO = GameObject::Create("Character");
            player->pickaxeLeftExplosiveTipParticle = GameObject::Create("TipLeft");
            player->pickaxeRightExplosiveTipParticle = GameObject::Create("TipRight");
            manager->floatingText = GameObject::Create("FloatingText")->AddComponent<FloatingText>();
        }
        // After the hub's wake-up, which puts the character at the mine's start point.
        player->characterGO->transform()->SetPosition(ts().WorldPositionFromTileIndex(50, 60));
    }

    // ---- Painting the work area ----
    const Brush* Mine(TileType_ENUM kind, int state = kIntact) const { return M(kind, state); }
    const Brush* OreBrush(TileOre_ENUM ore, int state = kIntact) const {
        return (*mine.mineGenerator->ore_brushes)[static_cast<int>(ore)][state];
    }
    const Brush* ItemBrush(TileItem_ENUM item) const { return (*manager->item_brushes)[static_cast<int>(item)][0]; }
    TileSystem& supports() const { return *mine.tileSystemManager->SupportTileSystem; }
    TileSystem& bridges() const { return *mine.tileSystemManager->BridgeTileSystem; }
    void Paint(int r, int c, const Brush* brush) { ASSERT_NE(ts().PaintTile(r, c, brush), nullptr) << r << " " << c; }
    void Paint(TileSystem& layer, int r, int c, const Brush* brush) { ASSERT_NE(layer.PaintTile(r, c, brush), nullptr); }
    void Empty(int r, int c) { ts().EraseTile(r, c); }
    // The cells within `half` rows and columns of the centre.
    void EmptyRoom(TileIndex centre, int half) {
        for (int r = centre.row - half; r <= centre.row + half; ++r)
            for (int c = centre.column - half; c <= centre.column + half; ++c) Empty(r, c);
    }

    // ---- Reading it ----
    int Flags(int r, int c) const {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr ? -1 : t->userFlags;
    }
    int State(int r, int c) const { return TileFlags::GetTileState(Flags(r, c)); }
    int StrikesLeft(int r, int c) const { return TileFlags::GetStrikesToNextState(Flags(r, c)); }
    int OreAt(int r, int c) const {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr ? -1 : TileFlags::GetTileOreType(t->userFlags);
    }
    static int ItemIn(const TileSystem& layer, int r, int c) {
        const TileData* t = layer.GetTile(r, c);
        return t == nullptr ? -1 : TileFlags::GetTileItemType(t->userFlags);
    }
    bool EmptyAt(int r, int c) const { return ts().GetTile(r, c) == nullptr; }

    // The loose pickups, by kind, and the cell each lies in.
    std::vector<Ore*> Pickups() const {
        std::vector<Ore*> ores;
        for (const Ref<GameObject>& pickup : manager->oreLocationList)
            if (pickup) ores.push_back(pickup->GetComponent<Ore>());
        return ores;
    }
    std::map<TileOre_ENUM, int> PickupCounts() const {
        std::map<TileOre_ENUM, int> counts;
        for (const Ore* ore : Pickups()) ++counts[ore->type];
        return counts;
    }
    void ClearPickups() {
        for (Ore* ore : Pickups()) Object::Destroy(ore->gameObject());
        manager->oreLocationList.clear();
        engine.Step();
    }
    TileIndex CellOf(const GameObject* object) const { return ts().ClosestTileIndexFromWorld(object->transform()->position()); }

    // Effects handed out so far by the world's particle spawner, by template name.
    int Effects(const std::string& prefab) const { return ParticlePool::instance()->pooledCount(prefab); }

    // ---- The clock ----
    // Steps frames until `seconds` of game time have passed since the call.
    void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until - 1e-4f) engine.Step();
    }

    NullAudioBackend& sounds() { return static_cast<NullAudioBackend&>(sound->backend()); }
    std::vector<std::string> Played() { return sounds().groups(); }
    void Forget() {
        sounds().Clear();
        fog->reveals.clear();
        fog->values.clear();
    }

    SoundManager* sound = nullptr;
    MineManager* manager = nullptr;
    PlayerManager* player = nullptr;
    PlayerInventory* inventory = nullptr;
    PlayerPrecision* precision = nullptr;
};

}  // namespace lodestar
