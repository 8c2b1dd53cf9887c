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

using E = InventoryItem_Enum;

// A miner some hours into Meteor: cash for a few buys, a stocked inventory, some upgrades and a
// lifetime record worth reading.
void BuildPlayer() {
    GameObject* hub = GameObject::Create("PlayerManager");
    auto* player = hub->AddComponent<PlayerManager>();
    PlayerInventory* inventory = player->inventory = hub->AddComponent<PlayerInventory>();
    player->upgrades = hub->AddComponent<PlayerUpgrades>();
    PlayerBackpack* backpack = player->backpack = hub->AddComponent<PlayerBackpack>();
    PlayerO2Tank* o2 = player->o2Tank = hub->AddComponent<PlayerO2Tank>();
    player->fuelTank = hub->AddComponent<PlayerFuelTank>();
    PlayerFlashlight* flashlight = player->flashlight = hub->AddComponent<PlayerFlashlight>();
    // The miner's own parts, which the gear expects to find.
    flashlight->flashlight = GameObject::Create("Flashlight")->AddComponent<FOWRevealer>();
    backpack->droppedBagPrefab = Prefab("DroppedBackpack", [] {
        GameObject* bag = GameObject::Create("DroppedBackpack");
        bag->AddComponent<DroppedBackpack>();
        return bag;
    });
    player->precision = hub->AddComponent<PlayerPrecision>();
    player->strength = hub->AddComponent<PlayerStrength>();
    inventory->cash = 5000;
    inventory->Row(E::Dynamite).num = 3;
    inventory->Row(E::O2Refill).num = 2;
    inventory->Row(E::Saw).num = 7;
    inventory->Row(E::JetPack).num = 1;
    inventory->Row(E::Jump).num = 1;
    inventory->Row(E::CreditDoubler).num = 1;
    inventory->Row(E::PirateSkin).num = 1;
    backpack->currBackpackLevel = BackpackLevel_ENUM::Level4;
    o2->currO2TankLevel = O2TankLevel_ENUM::Level3;

    PlayerStatistics& s = player->playerStats;
    s.cloneCount = 4;
    s.totalCashEarned = 18750;
    s.totalCashSpent = 13850;
    s.maxRagdollDistance = 23.47f;
    s.totalFallDeaths = 1;
    s.totalStoneDeaths = 2;
    s.totalO2Deaths = 1;
    s.totalTilesMined = 1342;
    s.deepestLevelMined = 61;
    s.ironMined = 212;
    s.leadMined = 148;
    s.nickelMined = 97;
    s.cobaltMined = 55;
    s.copperMined = 63;
    s.silverMined = 21;
    s.goldMined = 9;
    s.platinumMined = 3;
    s.amethystMined = 6;
    s.rubyMined = 2;
    s.bonesMined = 5;
    s.fossilMined = 1;
    s.artifactMined = 2;
    s.mapMined = 1;
    s.boxMined = 4;
    s.ladderUsed = 38;
    s.supportUsed = 12;
    s.bridgeUsed = 4;
    s.dynamiteUsed = 2;
    s.o2RefillUsed = 1;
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
