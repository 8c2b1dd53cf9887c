#include "player/PlayerManager.h"

#include "mine/TileSystemManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Achievements.h"

#include <utility>

namespace lodestar {

namespace {

void Show(const Ref<GameObject>& tool, bool shown) {
    if (tool) tool->SetActive(shown);
}

}  // namespace

void PlayerManager::EnableRightPickaxe() {
    if (playerDead) return;
    Show(pickaxeRightGO, true);
    Show(pickaxeLeftGO, false);
    Show(pickaxeBackGO, false);
    Show(mineLaserLeftGO, false);
    Show(mineLaserRightGO, false);
    pickaxeActiveprev = true;
}

void PlayerManager::DisablePickaxe() {
    if (playerDead) return;
    Show(pickaxeBackGO, true);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
}

void PlayerManager::EnableLeftMiningLaser() {
    if (playerDead) return;
    Show(mineLaserLeftGO, true);
    Show(pickaxeBackGO, true);
    Show(mineLaserRightGO, false);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
    pickaxeActiveprev = false;
}

void PlayerManager::EnableRightMiningLaser() {
    if (playerDead) return;
    Show(mineLaserRightGO, true);
    Show(pickaxeBackGO, true);
    Show(mineLaserLeftGO, false);
    Show(pickaxeLeftGO, false);
    Show(pickaxeRightGO, false);
    pickaxeActiveprev = false;
}

void PlayerManager::DisableMiningLasers() {
    if (playerDead) return;
    Show(mineLaserLeftGO, false);
    Show(mineLaserRightGO, false);
}

void PlayerManager::EnablePreviousTool() {
    if (playerDead) return;
    if (pickaxeActiveprev) {
        Show(pickaxeRightGO, true);
        Show(pickaxeBackGO, false);
    } else {
        Show(mineLaserRightGO, true);
        Show(pickaxeBackGO, true);
    }
    Show(mineLaserLeftGO, false);
    Show(pickaxeLeftGO, false);
}

void PlayerManager::SubmitGameCenterUpdatesForMining() {
    const int32_t mined = playerStats.totalTilesMined;
    Achievements::ReportScore("TopMiners", mined);
    constexpr std::pair<const char*, int32_t> kMiningAchievements[] = {
        {"NewbieMiner", 50}, {"SkilledMiner", 1000}, {"ProMiner", 5000}, {"MasterMiner", 10000}};
    for (const auto& [id, tiles] : kMiningAchievements)
        if (!Achievements::IsUnlocked(id) && mined >= tiles) Achievements::Unlock(id);
}

TileIndex PlayerManager::GetPlayerTileIndex() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem || !characterGO) return {};
    return tiles->MineTileSystem->ClosestTileIndexFromWorld(characterGO->transform()->position() + Vector3(0.0f, 0.2f, 0.0f));
}

Vector3 PlayerManager::GetPlayerTileIndexWorldPosition() const {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    if (tiles == nullptr || !tiles->MineTileSystem) return Vector3::zero();
    return tiles->MineTileSystem->WorldPositionFromTileIndex(GetPlayerTileIndex());
}

Vector3 PlayerManager::GetPlayerWorldPos() const {
    return characterGO ? characterGO->transform()->position() : Vector3::zero();
}

}  // namespace lodestar
