#include "mine/MineManager.h"

#include "game/AchievementIds.h"
#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "mine/DroppedBackpack.h"
#include "mine/MineGenerator.h"
#include "mine/Ore.h"
#include "mine/OreData.h"
#include "mine/TileFlags.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileSystemManager.h"
#include "mine/TileType_ENUM.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/save/SaveBatch.h"
#include "platform/services/Achievements.h"
#include "platform/services/Localization.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerUpgrades.h"
#include "ui/UIManager_PopUp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace lodestar {

namespace {

// A corrupt count must not make the load walk millions of missing tags.
constexpr int32_t kMaxDroppedBackpacks = 1000;

struct WorldEnd {
    const char* message;
    const char* achievement;
};

// By Level_Enum, Meteor to Mars.
constexpr std::array<WorldEnd, 6> kWorldEnds{{
    {"Game/METEOR END MESSAGE", AchievementIds::kWorldCleared[0]},
    {"Game/MOON END MESSAGE", AchievementIds::kWorldCleared[1]},
    {"Game/STAR END MESSAGE", AchievementIds::kWorldCleared[2]},
    {"Game/ICE END MESSAGE", AchievementIds::kWorldCleared[3]},
    {"Game/CHEESE END MESSAGE", AchievementIds::kWorldCleared[4]},
    {"Game/MARS END MESSAGE", AchievementIds::kWorldCleared[5]},
}};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsArtifactTile(const TileData* tile) {
    return tile != nullptr && TileFlags::TileIsOre(tile->userFlags) &&
           TileFlags::GetTileOreType(tile->userFlags) == static_cast<int>(TileOre_ENUM::Artifact);
}

}  // namespace

void MineManager::SaveGame() {
    // The tutorial and challenge levels are never saved.
    const std::optional<SaveAddress> world = SaveAddress::PlayedWorld();
    if (!world) return;
    LevelManager& levels = *LevelManager::lm;
    TileSystem* mine = MineLayer();
    // Hundreds of values, one of them the map: each file is written once, at the end.
    SaveBatch batch;

    SaveKeys::saveDataSchema.Save(1);
    levels.levelSelectScreen = false;
    SaveKeys::level.Save(levels.currentLevel);
    SaveKeys::levelSelect.Save(levels.levelSelectScreen);
    if (tileMapSerializer) tileMapSerializer->SaveTileSystems(world->slot, world->level);

    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        if (player->inventory) player->inventory->SaveInventory();
        if (player->upgrades) player->upgrades->SaveUpgrades();
        if (player->backpack) player->backpack->SaveBackpack();
        SaveKeys::stats.Save(player->playerStats);
        SaveKeys::skin.Save(player->GetCharacterSkin());
        SaveKeys::godModeActive.Save(player->godModeActive);
        SaveKeys::infFuelActive.Save(player->infFuelActive);
        SaveKeys::runningShoesActive.Save(player->RunningShoesActive());

        // A dead player is saved as the respawn will bring it back: at the respawn point, tanks full.
        const bool dead = player->playerDead;
        if (dead && mine != nullptr) SaveKeys::playerLocation.Save(mine->WorldPositionFromTileIndex(respawnPoint));
        if (!dead) SaveKeys::playerLocation.Save(player->GetPlayerTileIndexWorldPosition());
        if (player->controller) SaveKeys::playerVelocity.Save(player->controller->Velocity());
        if (PlayerO2Tank* o2 = player->o2Tank.get()) SaveKeys::playerO2Level.Save(dead ? o2->currO2TankSize : o2->O2Remaining);
        if (PlayerFuelTank* fuel = player->fuelTank.get())
            SaveKeys::playerFuelLevel.Save(dead ? fuel->currFuelTankSize : fuel->fuelRemaining);
    }
    SaveKeys::artifactList.Save(artifactLocationList);

    // Loose pickups and dropped backpacks are saved at the free cell nearest to where they lie (without
    // a mine layer there is no place to give them, and the saved ones stay).
    if (mine != nullptr) {
        auto savedPlace = [&](const GameObject& object) {
            return mine->WorldPositionFromTileIndex(
                FindEmptyIndex(mine->ClosestTileIndexFromWorld(object.transform()->position())));
        };
        std::vector<OreData> ores;
        for (const Ref<GameObject>& object : oreLocationList)
            if (const Ore* ore = object ? object->GetComponent<Ore>() : nullptr)
                ores.push_back({savedPlace(*object), ore->type, ore->originalTilePosition});
        if (ores.empty())
            SaveKeys::oreList.Delete();
        else
            SaveKeys::oreList.Save(ores);

        const auto count = static_cast<int32_t>(droppedBackpackLocationList.size());
        for (int32_t i = 0; i < count; ++i) {
            const Ref<GameObject>& object = droppedBackpackLocationList[static_cast<size_t>(i)];
            const DroppedBackpack* bag = object ? object->GetComponent<DroppedBackpack>() : nullptr;
            // A bag gone since has no place: an earlier save's bag at its index must not come back
            // with its ore a second time.
            if (bag == nullptr) {
                SaveKeys::DroppedBackpackLocation(i).Delete();
                continue;
            }
            SaveKeys::DroppedBackpackLocation(i).Save(savedPlace(*object));
            SaveKeys::DroppedBackpackList(i).Save(bag->backpackList);
        }
        SaveKeys::droppedBackpackListCount.Save(count);
        // Positions left by an earlier save with more bags; their ore lists stay, unread past the count.
        for (int32_t i = count; SaveKeys::DroppedBackpackLocation(i).Exists(); ++i)
            SaveKeys::DroppedBackpackLocation(i).Delete();
    }
    if (!batch.Close()) Log::Error("The game could not be saved whole; the files that failed keep their last save");
}

void MineManager::LoadGame() {
    if (!SaveAddress::PlayedWorld()) return;
    TileSystem* mine = MineLayer();
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        if (player->inventory) player->inventory->LoadInventory();
        if (player->upgrades) player->upgrades->LoadUpgrades();
        if (player->backpack) player->backpack->LoadBackpack();
        if (std::optional<CharacterSkin_ENUM> skin = SaveKeys::skin.LoadIfPresent()) player->SetCharacterSkin(*skin);
    }

    // Where a loaded thing goes: the free cell nearest to its saved place.
    auto freeCellCentre = [&](const Vector3& saved) {
        return mine->WorldPositionFromTileIndex(FindEmptyIndex(mine->ClosestTileIndexFromWorld(saved)));
    };
    // The keys of the artefacts restored as loose pickups.
    std::vector<Vector3> restored;
    if (std::optional<std::vector<OreData>> ores = SaveKeys::oreList.LoadIfPresent(); ores && mine != nullptr) {
        Log::Info("Num Ores Spawned: " + std::to_string(ores->size()));
        int unknown = 0;
        for (const OreData& record : *ores) {
            const auto kind = static_cast<size_t>(record.type);
            if (kind >= ore_prefabs.size() || !ore_prefabs[kind].valid() || !Finite(record.location)) {
                ++unknown;
                continue;
            }
            GameObject* copy = Instantiate(ore_prefabs[kind], freeCellCentre(record.location), Quaternion::identity());
            if (copy == nullptr) continue;
            if (record.type == TileOre_ENUM::Artifact) {
                if (Ore* ore = copy->GetComponent<Ore>()) ore->originalTilePosition = record.originalTilePosition;
                restored.push_back(record.originalTilePosition);
            }
            oreLocationList.push_back(copy);
        }
        if (unknown > 0)
            Log::Error(fmt::format("Saved list \"oreList\" holds {} pickups of unknown kinds or places; they are skipped",
                                   unknown));
    }

    int32_t bags = SaveKeys::droppedBackpackListCount.Load();
    if (bags > kMaxDroppedBackpacks) {
        Log::Error(fmt::format("Saved \"droppedBackpackListCount\" is {}; only the first {} are read", bags,
                               kMaxDroppedBackpacks));
        bags = kMaxDroppedBackpacks;
    }
    for (int32_t i = 0; i < bags && mine != nullptr && droppedBagPrefab.valid(); ++i) {
        const std::optional<Vector3> place = SaveKeys::DroppedBackpackLocation(i).LoadIfPresent();
        if (!place || !SaveKeys::DroppedBackpackList(i).Exists()) continue;
        const Vector3 at = freeCellCentre(*place);
        const SaveKeys::OreList contents = SaveKeys::DroppedBackpackList(i).Load();
        GameObject* copy = Instantiate(droppedBagPrefab, at, Quaternion::identity());
        if (copy == nullptr) continue;
        if (DroppedBackpack* bag = copy->GetComponent<DroppedBackpack>()) bag->CopyToDroppedBackpack(contents);
        droppedBackpackLocationList.push_back(copy);
    }

    // A new mine made in place of a level file without a map keeps its own artefacts: the file's list
    // would name tiles that are not there and clear the world with nothing found.
    if (!mapGeneratedInPlaceOfSave) {
        if (std::optional<std::vector<Vector3>> saved = SaveKeys::artifactList.LoadIfPresent()) {
            artifactLocationList = *saved;
            // A position stays while its artefact tile is still buried there or its pickup lies loose;
            // one that is no number names neither and would keep the world from ever being cleared.
            if (mine != nullptr)
                std::erase_if(artifactLocationList, [&](const Vector3& p) {
                    if (!Finite(p)) return true;
                    const TileData* tile = mine->GetTile(mine->ClosestTileIndexFromWorld(p));
                    return !IsArtifactTile(tile) && std::find(restored.begin(), restored.end(), p) == restored.end();
                });
        } else if (MineGenerator* generator = Singleton<MineGenerator>::Instance()) {
            artifactLocationList = generator->FindArtifactsForBadSaveFile();
        }
    }
    CheckArtifactsCollected();
}

TileIndex MineManager::FindEmptyIndex(TileIndex index) const {
    const TileSystem* mine = MineLayer();
    if (mine == nullptr) return index;
    const MineGenerator* generator = Singleton<MineGenerator>::Instance();
    const int S = generator != nullptr ? generator->boundaryWidth_sides : 0;
    const int B = generator != nullptr ? generator->boundaryWidth_btm : 0;
    const int C = mine->ColumnCount();
    const int R = mine->RowCount();
    int r = index.row;
    int c = index.column;
    if (c < S)
        c = S + 1;
    else if (c > C - S)
        c = C - S - 1;
    if (r > R - B) r = R - B - 1;

    // Off the layer's columns and at or below its last row counts as empty.
    auto empty = [&](int row, int column) {
        return column < 0 || column >= C || row >= R || mine->GetTile(row, column) == nullptr;
    };
    auto sky = [&](int row, int column) {
        const TileData* tile = mine->GetTile(row, column);
        return tile != nullptr && TileFlags::GetTileType(tile->userFlags) == static_cast<int>(TileType_ENUM::SkySurface);
    };
    if (empty(r, c)) return {r, c};
    while (r > 0) {
        if (empty(r, c - 1))
            --c;
        else if (empty(r, c + 1))
            ++c;
        else
            --r;
        if (empty(r, c) || sky(r, c)) break;
    }
    return {r, c};
}

void MineManager::CheckArtifactsCollected() {
    // Those levels are never saved, so they never mark a world cleared.
    const std::optional<SaveAddress> world = SaveAddress::PlayedWorld();
    if (!world || !artifactLocationList.empty()) return;
    if (world->level >= 0 && world->level < static_cast<int32_t>(kWorldEnds.size())) {
        const WorldEnd& end = kWorldEnds[static_cast<size_t>(world->level)];
        if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance())
            popUp->AddToMessageQueue(Localization::Get(end.message));
        Achievements::Unlock(end.achievement);
    }
    SaveKeys::LevelCleared(world->level).Save(true);
}

}  // namespace lodestar
