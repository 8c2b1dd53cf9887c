/*
 * Puts a running level into a fixed, well-filled state in which the shop and the statistics have
 * something to show. Start dismisses waiting messages, writes sample stock and statistics straight
 * into the player and then refreshes the displays that depend on them. After that, each fixed step
 * asks the shop to show its button.
 */
#include "scenes/ShopPreviewDirector.h"

#include "player/InventoryItem_Enum.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/LevelControlScheme.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"
#include "ui/UIManager_Shop.h"

#include <utility>

namespace lodestar {

namespace {

// The caller has checked the inventory; the backpack and the tank must exist as well.
void Stock(PlayerManager& player) {
    using E = InventoryItem_Enum;
    PlayerInventory& inventory = *player.inventory;
    inventory.cash = 5000;
    // Counts are set, not added, so earlier stock of these items is replaced. Only the first entry
    // spells out std::pair, which fixes the list's type for the rest.
    for (auto [item, count] : {std::pair{E::Dynamite, 3}, {E::O2Refill, 2}, {E::Saw, 7}, {E::JetPack, 1}, {E::Jump, 1},
                               {E::CreditDoubler, 1}, {E::PirateSkin, 1}})
        inventory.Row(item).num = count;
    player.ActivateJump();
    player.ActivateJetpack();
    player.backpack->currBackpackLevel = BackpackLevel_ENUM::Level4;
    player.o2Tank->currO2TankLevel = O2TankLevel_ENUM::Level3;

    PlayerStatistics& s = player.playerStats;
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

}  // namespace

void ShopPreviewDirector::Start() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    // Leaves before anything is changed if a needed part is absent.
    if (player == nullptr || !player->inventory || hud == nullptr) return;
    // OK on every message, as the player would.
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance())
        while (popUp->popupShowing) popUp->HidePopUp();
    ShowLevelControlScheme(*hud);
    Stock(*player);
    // The stock was written directly into the fields, so the bar and the special labels are
    // refreshed by hand.
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->UpdateSpecialLabels();
}

void ShopPreviewDirector::FixedUpdate() {
    // Repeated on every step, so the request still holds if something hides the button after
    // Start.
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->ShowShopButton();
}

}  // namespace lodestar
