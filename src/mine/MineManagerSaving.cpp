#include "mine/MineManager.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileSystemManager.h"
#include "movement/RaycastCharacterController.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerUpgrades.h"

namespace lodestar {

namespace {

bool WorldIsSaved() {
    LevelManager* levels = Singleton<LevelManager>::Instance();
    return levels != nullptr && !levels->tutorialLevel && !levels->challengeLevel;
}

}  // namespace

// The map, the player's records and the player's place; the mine's loose pickups and dropped
// backpacks join with the full game save.
void MineManager::SaveGame() {
    if (!WorldIsSaved()) return;
    LevelManager& levels = *Singleton<LevelManager>::Instance();
    SaveKeys::saveDataSchema.Save(1);
    levels.levelSelectScreen = false;
    SaveKeys::level.Save(levels.currentLevel);
    SaveKeys::levelSelect.Save(levels.levelSelectScreen);
    if (tileMapSerializer) tileMapSerializer->SaveTileSystems(levels.saveSlot, static_cast<int>(levels.currentLevel));

    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    if (player->inventory) player->inventory->SaveInventory();
    if (player->upgrades) player->upgrades->SaveUpgrades();
    if (player->backpack) player->backpack->SaveBackpack();
    SaveKeys::stats.Save(player->playerStats);
    SaveKeys::skin.Save(player->GetCharacterSkin());
    SaveKeys::godModeActive.Save(player->godModeActive);
    SaveKeys::infFuelActive.Save(player->infFuelActive);
    SaveKeys::runningShoesActive.Save(player->RunningShoesActive());

    // A dead player is saved as the respawn will bring it back: at the respawn point, tanks full.
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    Vector3 location = player->GetPlayerTileIndexWorldPosition();
    if (player->playerDead && tiles != nullptr && tiles->MineTileSystem)
        location = tiles->MineTileSystem->WorldPositionFromTileIndex(respawnPoint);
    SaveKeys::playerLocation.Save(location);
    if (player->controller) SaveKeys::playerVelocity.Save(player->controller->Velocity());
    if (player->o2Tank)
        SaveKeys::playerO2Level.Save(player->playerDead ? player->o2Tank->currO2TankSize : player->o2Tank->O2Remaining);
    if (player->fuelTank)
        SaveKeys::playerFuelLevel.Save(player->playerDead ? player->fuelTank->currFuelTankSize
                                                          : player->fuelTank->fuelRemaining);
    SaveKeys::artifactList.Save(artifactLocationList);
}

// The player's records and skin; the mine's loose pickups, dropped backpacks and artefact check join
// with the full game load.
void MineManager::LoadGame() {
    if (!WorldIsSaved()) return;
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    if (player->inventory) player->inventory->LoadInventory();
    if (player->upgrades) player->upgrades->LoadUpgrades();
    if (player->backpack) player->backpack->LoadBackpack();
    if (std::optional<CharacterSkin_ENUM> skin = SaveKeys::skin.LoadIfPresent()) player->SetCharacterSkin(*skin);
}

}  // namespace lodestar
