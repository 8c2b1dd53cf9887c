#include "game/LevelManager.h"
#include "mine/DroppedBackpack.h"
#include "mine/FOWRevealer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "scenes/FrontEndWidgets.h"
#include "scenes/HudBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/ShopPreviewDirector.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

// The hub and its siblings without a character: what the screens read. The director gives the miner
// his credits, items and record once the hub has started.
void BuildPlayer() {
    GameObject* hub = GameObject::Create("PlayerManager");
    auto* player = hub->AddComponent<PlayerManager>();
    player->inventory = hub->AddComponent<PlayerInventory>();
    player->upgrades = hub->AddComponent<PlayerUpgrades>();
    PlayerBackpack* backpack = player->backpack = hub->AddComponent<PlayerBackpack>();
    player->o2Tank = hub->AddComponent<PlayerO2Tank>();
    player->fuelTank = hub->AddComponent<PlayerFuelTank>();
    PlayerFlashlight* flashlight = player->flashlight = hub->AddComponent<PlayerFlashlight>();
    player->precision = hub->AddComponent<PlayerPrecision>();
    player->strength = hub->AddComponent<PlayerStrength>();
    // The miner's own parts, which the gear expects to find.
    flashlight->flashlight = GameObject::Create("Flashlight")->AddComponent<FOWRevealer>();
    backpack->droppedBagPrefab = Prefab("DroppedBackpack", [] {
        GameObject* bag = GameObject::Create("DroppedBackpack");
        bag->AddComponent<DroppedBackpack>();
        return bag;
    });
}

void BuildShopPreview(Scene&) {
    // Slot 1 of Meteor: what the shop saves goes there (in the run's data folder).
    auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levels->saveSlot = 1;
    levels->currentLevel = Meteor;
    FrontEndWidgets::Backdrop("meteor");
    FrontEndWidgets::WorldSprite("Store", "item/store", Vector3(-3.0f, FrontEndWidgets::kSurfaceY + 1.5f, -0.1f), 3.0f);
    FrontEndWidgets::Miner(-2.0f);
    BuildPlayer();
    LevelScreens screens = BuildLevelScreens();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    player->JumpButton = screens.hud->JumpButton;
    player->JetpackButton = screens.hud->JetpackButton;
    player->MiningLaserButton = screens.hud->MiningLaserButton;
    BuildShopScreens(*screens.shop, screens.hud->transform());
    GameObject::Create("ShopPreview")->AddComponent<ShopPreviewDirector>();
}

const bool registered = (SceneManager::RegisterScene("ShopPreview", BuildShopPreview), true);

}  // namespace

}  // namespace lodestar
