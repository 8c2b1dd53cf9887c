/*
 * Registers a scene that shows the shop without a playable level around it. The build sets the
 * save slot and level before anything else, then makes the backdrop, the player data and the
 * screens. The display must exist before its three buttons can be handed to the player manager and
 * before the shop's screens are hung under it. What happens after the build is left to the
 * director.
 */
#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerManager.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/HudBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/ShopPreviewDirector.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

void BuildShopPreview(Scene&) {
    // Slot 1 of Meteor: what the shop saves goes there (in the run's data folder).
    auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levels->saveSlot = 1;
    levels->currentLevel = Meteor;
    FrontEndWidgets::Backdrop("meteor");
    FrontEndWidgets::WorldSprite("Store", "item/store", Vector3(-3.0f, FrontEndWidgets::kSurfaceY + 1.5f, -0.1f), 3.0f);
    FrontEndWidgets::Miner(-2.0f);
    PlayerManager* player = BuildPlayerData();
    LevelScreens screens = BuildLevelScreens();
    player->JumpButton = screens.hud->JumpButton;
    player->JetpackButton = screens.hud->JetpackButton;
    player->MiningLaserButton = screens.hud->MiningLaserButton;
    BuildShopScreens(*screens.shop, screens.hud->transform());
    GameObject::Create("ShopPreview")->AddComponent<ShopPreviewDirector>();
}

// Runs before main as part of static initialisation; the comma expression makes the call and then
// yields true for the constant.
const bool registered = (SceneManager::RegisterScene("ShopPreview", BuildShopPreview), true);

}  // namespace

}  // namespace lodestar
