/*
 * Fills the preview's player with sample values so that the display has something to show. Start
 * picks the control scheme, writes counts, ores and tank levels straight into the player's parts,
 * refreshes the bar and starts the routine that queues a message. It needs the player and the
 * display to exist already.
 */
#include "scenes/HudPreviewDirector.h"

#include "mine/TileOre_ENUM.h"
#include "platform/services/Localization.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"
#include "ui/LevelControlScheme.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_PopUp.h"

namespace lodestar {

void HudPreviewDirector::Start() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if (player == nullptr || hud == nullptr) return;
    ShowLevelControlScheme(*hud);

    PlayerInventory& inventory = *player->inventory;
    inventory.cash = 1250;
    using E = InventoryItem_Enum;
    // Counts are set, not added, so they do not depend on what the rows held before.
    for (auto [item, count] : {std::pair{E::ExplosiveTip, 2}, {E::Dynamite, 3}, {E::O2Refill, 1}, {E::Saw, 7},
                               {E::Parachute, 2}, {E::JetPack, 1}, {E::Jump, 1}})
        inventory.Row(item).num = count;
    player->ActivateJump();
    player->ActivateJetpack();
    for (TileOre_ENUM ore : {TileOre_ENUM::Iron, TileOre_ENUM::Iron, TileOre_ENUM::Copper, TileOre_ENUM::Silver,
                             TileOre_ENUM::Gold, TileOre_ENUM::Lead, TileOre_ENUM::Ruby})
        player->backpack->backpackList.push_back(ore);
    // Shares of the current tank sizes, so the gauges show 72% and 40% whatever those sizes are.
    player->o2Tank->O2Remaining = 0.72f * player->o2Tank->currO2TankSize;
    player->fuelTank->fuelRemaining = 0.4f * player->fuelTank->currFuelTankSize;
    hud->ShowSaveButton();
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->UpdateUI();
    StartCoroutine(QueueMessage());
}

Routine HudPreviewDirector::QueueMessage() {
    co_await WaitForSeconds(messageDelay);
    // Looked up after the wait, as the window's manager may be gone by then.
    if (UIManager_PopUp* popUp = Singleton<UIManager_PopUp>::Instance())
        popUp->AddToMessageQueue(Localization::Get("HudPreview/MESSAGE"));
}

}  // namespace lodestar
