// The heads-up display's own buttons: the box reward, save, launch and open.
#include "ui/UIManager_HUD.h"

#include "game/LevelManager.h"
#include "game/Level_Enum.h"
#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "mine/TileOre_ENUM.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Localization.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/WallClock.h"
#include "player/PlayerManager.h"
#include "player/PlaySfx.h"
#include "ui/UIManager_Inventory.h"

#include <cstdint>

namespace lodestar {

namespace {

// At most this many boxes count within one window of kRewardWindow.
constexpr int32_t kMaxRewardCount = 5;
constexpr int64_t kRewardWindow = 12 * WallClock::kHour;

LevelManager* Levels() { return LevelManager::lm.get(); }

// Releases the bar hide taken by OnClickRewardsButton, so each way out of the offer calls it once.
void ShowInventoryBar() {
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->ShowInventoryFromShop();
}

}  // namespace

// ---- Rewarded box ----------------------------------------------------------------------------------

Routine UIManager_HUD::RewardCheck() {
    // Polls for as long as the coroutine lives, so a video that becomes ready, or a wait that runs
    // out, shows on the button at the next check, up to about 30 seconds later.
    for (;;) {
        LevelManager* levels = Levels();
        const bool offered = levels == nullptr || !(levels->challengeLevel || levels->tutorialLevel);
        // While the controls are hidden the button is left alone, since switching it on here would
        // put it over the open window or map.
        if (!UIHidden && offered && rewardButton) rewardButton->SetActive(RewardAvailable());
        co_await WaitForSeconds(kRewardCheckInterval);
    }
}

// Reads the video's readiness first, then lets the saved timers veto it. With no RewardTime saved
// there is no last box to wait for, and readiness alone decides. With a count of 2, the answer is
// still false two and a half minutes after the last box and follows readiness from three minutes
// on.
bool UIManager_HUD::RewardAvailable() {
    const bool ready = RewardedAds::Current().IsReady(kRewardPlacement);
    const std::optional<int64_t> rewardTime = SaveKeys::RewardTime.LoadIfPresent();
    if (!rewardTime) return ready;
    const int64_t now = WallClock::Current().Now();
    const std::optional<int64_t> countTime = SaveKeys::RewardCountTime.LoadIfPresent();
    // This query also writes: once 12 hours have passed since the window began, the stored count
    // returns to 0, which makes HandleShowResult open a new window with the next box.
    if (countTime && now - *countTime >= kRewardWindow) SaveKeys::RewardCount.Save(0);
    const int32_t count = SaveKeys::RewardCount.Load();
    // After the k-th box of a window the next waits k + 1 minutes.
    if (count > kMaxRewardCount || now - *rewardTime < (count + 1) * WallClock::kMinute) return false;
    return ready;
}

// The button goes off before HideUIControls records the controls, so the restore alone would leave
// it off; the closing handlers set it again afterwards.
void UIManager_HUD::OnClickRewardsButton() {
    if (rewardPopup) rewardPopup->SetActive(true);
    if (rewardButton) rewardButton->SetActive(false);
    HideUIControls(true);
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->HideInventoryFromShop();
}

void UIManager_HUD::OnClickRewardsPopupYes() {
    RewardedAds& ads = RewardedAds::Current();
    if (ads.IsReady(kRewardPlacement)) {
        // The result comes in a later frame; the level may be gone by then.
        Ref<UIManager_HUD> self = this;
        ads.Show(kRewardPlacement, [self](AdShowResult result) {
            if (self) self->HandleShowResult(result);
        });
        // The controls stay hidden until HandleShowResult; going on from here would release the
        // same hide twice.
        return;
    }
    ShowUIControls();
    ShowInventoryBar();
}

void UIManager_HUD::OnClickRewardsPopupNo() {
    if (rewardPopup) rewardPopup->SetActive(false);
    // After the controls, which would otherwise bring back the hidden button.
    ShowUIControls();
    SetContextButton(rewardButton, rewardButtonActivePrev, true);
    ShowInventoryBar();
}

void UIManager_HUD::HandleShowResult(AdShowResult result) {
    RewardedAds::LogResult(result);
    // Only a finished video earns the box; the other results go straight to the closing steps
    // below.
    if (result == AdShowResult::Finished) {
        MineManager* mine = Singleton<MineManager>::Instance();
        PlayerManager* player = Singleton<PlayerManager>::Instance();
        if (mine != nullptr && player != nullptr)
            mine->StartCoroutine(mine->WaitThenSpawnOreObject(TileOre_ENUM::Box, player->GetPlayerTileIndex(), false));
        PlaySfx("Reward");
        const int64_t now = WallClock::Current().Now();
        SaveKeys::RewardTime.Save(now);
        int32_t count = SaveKeys::RewardCount.LoadIfPresent().value_or(0);
        // The first box of a window starts the window.
        if (count == 0) SaveKeys::RewardCountTime.Save(now);
        SaveKeys::RewardCount.Save(count + 1);
    }
    if (rewardPopup) rewardPopup->SetActive(false);
    ShowUIControls();
    // Asked after the new time and count are saved, so right after a finished video it is false:
    // no time has passed, and even the first box asks for two minutes.
    SetContextButton(rewardButton, rewardButtonActivePrev, RewardAvailable());
    ShowInventoryBar();
}

// ---- Open, save and launch -------------------------------------------------------------------------

void UIManager_HUD::OnClick_OpenButton() {
    if (!boxGO) return;
    if (Ore* ore = boxGO->GetComponent<Ore>()) ore->OpenBox();
}

void UIManager_HUD::OnClick_SaveButton() {
    MineManager* mine = Singleton<MineManager>::Instance();
    // Leaving here skips the text and the sound too, so the player is not told of a save that did
    // not happen.
    if (mine == nullptr || !mine->savingEnabled) return;
    mine->SaveGame();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr) {
        player->PlayerFloatingText(Localization::Get("Game/GAME SAVED"));
        player->SubmitGameCenterUpdatesForMining();
    }
    PlaySfx("Unlock");
}

void UIManager_HUD::OnClick_LaunchButton() {
    // The launch saves whether or not saving is enabled yet.
    if (MineManager* mine = Singleton<MineManager>::Instance()) mine->SaveGame();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr) player->SubmitGameCenterUpdatesForMining();
    LevelManager* levels = Levels();
    if (levels != nullptr) levels->levelSelectScreen = true;
    SaveKeys::levelSelect.Save(true);
    // Tutorial levels report completion and regular ones the player's totals; challenge levels
    // report nothing.
    if (levels != nullptr && levels->tutorialLevel) {
        SaveKeys::tutorialCleared.Save(true);
        Analytics::Send("Tutorial", {{"started", true}, {"droppedOut", false}, {"appClosed", false}, {"completed", true}});
    } else if (levels != nullptr && !levels->challengeLevel && player != nullptr) {
        Analytics::Send("PlayerProgress", {{"level", Level_EnumName(levels->currentLevel)},
                                           {"blocksMined", int64_t{player->playerStats.totalTilesMined}},
                                           {"cashEarned", int64_t{player->playerStats.totalCashEarned}},
                                           {"cashSpent", int64_t{player->playerStats.totalCashSpent}}});
    }
    // Comes last, after the save and the reports have read the level's objects.
    SceneManager::LoadScene("LevelSelectScene");
}

}  // namespace lodestar
