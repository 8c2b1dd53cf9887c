/*
 * Covers the turning points of a life and the rewards in between: dying, respawning, selling the
 * backpack and reporting mining progress. KillPlayer and Respawn set and clear playerDead, which
 * the tool and laser methods test before acting. Selling raises a total in playerStats, and both
 * selling and mining report such totals as scores.
 */
#include "player/PlayerManager.h"

#include "game/AchievementIds.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"
#include "platform/services/Achievements.h"
#include "platform/services/Localization.h"
#include "player/InventoryItem_Enum.h"
#include "player/PlayerBackpack.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerInventory.h"
#include "player/PlayerO2Tank.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Shop.h"

#include <limits>

namespace lodestar {

namespace {

struct MiningMilestone {
    const char* achievement;
    int32_t tiles;
};

constexpr MiningMilestone kMiningMilestones[] = {
    {AchievementIds::kNewbieMiner, 50},
    {AchievementIds::kSkilledMiner, 1000},
    {AchievementIds::kProMiner, 5000},
    {AchievementIds::kMasterMiner, 10000}};

}  // namespace

// Each milestone is tested on each call, so a count that jumps past several unlocks them together:
// 1200 tiles earn both the 50 and the 1000.
void PlayerManager::SubmitGameCenterUpdatesForMining() {
    const int32_t mined = playerStats.totalTilesMined;
    Achievements::ReportScore(AchievementIds::kTopMiners, mined);
    for (const MiningMilestone& milestone : kMiningMilestones)
        if (!Achievements::IsUnlocked(milestone.achievement) && mined >= milestone.tiles)
            Achievements::Unlock(milestone.achievement);
}

void PlayerManager::SellBackpack() {
    if (!backpack) return;
    // Doubled wide, so the doubler cannot wrap the sale into a debt.
    int64_t amount = backpack->SellBackpack();
    if (inventory && inventory->Own(InventoryItem_Enum::CreditDoubler)) amount *= 2;
    // An empty sale ends here, with nothing credited, counted or reported.
    if (amount <= 0) return;
    // A sale of 1,500,000,000 doubles to 3,000,000,000 and is paid as 2,147,483,647, the most an
    // int32_t can hold.
    const auto paid = static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
    if (inventory) inventory->AddCredits(paid);
    PlayerStatistics::Add(playerStats.totalCashEarned, paid);
    Achievements::ReportScore(AchievementIds::kTopEarners, playerStats.totalCashEarned);
    Log::Info("Sold Backpack for " + std::to_string(paid));
}

// The flag is tested and set first, so a second call in the same life does not drop the backpack
// again.
void PlayerManager::KillPlayer() {
    if (playerDead) return;
    playerDead = true;
    if (backpack) {
        // Dropping comes before clearing, which would leave nothing to drop.
        backpack->DropBackpack();
        backpack->ClearBackpack();
    }
    // CloseParachute does not test playerDead, so it still works after the flag is set.
    CloseParachute();
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance();
    if (hud != nullptr) {
        hud->ForceJetpackOff();
        hud->HideTeleportSurfaceButton();
        hud->HideLaunchButton();
        hud->HideTeleportNodeButton();
        hud->HideElevatorButton();
    }
    if (shop != nullptr) {
        shop->HideShopMenu();
        shop->HideShopButton();
    }
    if (hud != nullptr) {
        hud->HideSaveButton();
        hud->HideOpenButton();
        hud->ShowTapButton(false);
    }
}

void PlayerManager::Respawn() {
    // The refill also re-arms the 25% warning for the new life.
    if (o2Tank) o2Tank->RefillO2Tank();
    if (fuelTank) fuelTank->RefillFuelTank();
    EnableBackpack();
    playerDead = false;
    PlayerStatistics::Add(playerStats.cloneCount, 1);
    if (controller) {
        controller->ForceSetCharacterState(CharacterState::IDLE);
        controller->ForceSetCharacterMineState(CharacterMineState::IDLE);
    }
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) {
        hud->ShowTapButton(true);
        hud->HideOpenButton();
        hud->HideSaveButton();
    }
    if (UIManager_Shop* shop = Singleton<UIManager_Shop>::Instance()) shop->HideShopButton();
    // cloneCount was raised above, so the first respawn of a new record shows 1.
    PlayerFloatingText(Localization::Get("Game/CLONE") + " " + std::to_string(playerStats.cloneCount));
}

}  // namespace lodestar
