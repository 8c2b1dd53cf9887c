#include "game/LevelManager.h"
#include "mine/DroppedBackpack.h"
#include "mine/FOWRevealer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFlashlight.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "player/PlayerUpgrades.h"
#include "scenes/HudBuilder.h"
#include "scenes/HudPreviewDirector.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

// The player's data without a character: what the screens read.
void BuildPlayer() {
    GameObject* hub = GameObject::Create("PlayerManager");
    auto* player = hub->AddComponent<PlayerManager>();
    player->inventory = hub->AddComponent<PlayerInventory>();
    player->upgrades = hub->AddComponent<PlayerUpgrades>();
    player->backpack = hub->AddComponent<PlayerBackpack>();
    player->o2Tank = hub->AddComponent<PlayerO2Tank>();
    player->fuelTank = hub->AddComponent<PlayerFuelTank>();
    player->flashlight = hub->AddComponent<PlayerFlashlight>();
    player->precision = hub->AddComponent<PlayerPrecision>();
    player->strength = hub->AddComponent<PlayerStrength>();
    player->flashlight->flashlight = hub->AddComponent<FOWRevealer>();
    player->backpack->droppedBagPrefab = Prefab("DroppedBackpack", [] {
        GameObject* bag = GameObject::Create("DroppedBackpack");
        bag->AddComponent<DroppedBackpack>();
        return bag;
    });
}

void BuildHudPreview(Scene&) {
    GameObject::Create("LevelManager")->AddComponent<LevelManager>()->saveSlot = 1;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    BuildPlayer();
    LevelScreens screens = BuildLevelScreens();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    player->JumpButton = screens.hud->JumpButton;
    player->JetpackButton = screens.hud->JetpackButton;
    player->MiningLaserButton = screens.hud->MiningLaserButton;
    GameObject::Create("HudPreview")->AddComponent<HudPreviewDirector>();
}

const bool registered = (SceneManager::RegisterScene("HudPreview", BuildHudPreview), true);

}  // namespace

}  // namespace lodestar
