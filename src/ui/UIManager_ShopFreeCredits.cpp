#include "ui/UIManager_Shop.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WallClock.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"

#include <cctype>

namespace lodestar {

namespace {

constexpr const char* kRewardPlacement = "rewardedVideo";

PlayerInventory* Inventory() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr ? player->inventory.get() : nullptr;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UIManager_Shop::FreeCreditsAvailable() {
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels != nullptr && (levels->tutorialLevel || levels->challengeLevel)) return false;
    const bool unclaimed = !SaveKeys::freeCreditFacebook.Exists();
    if (std::optional<int64_t> last = SaveKeys::freeCreditTime.LoadIfPresent()) {
        // A moment ahead of the clock counts as just now.
        const double minutes = static_cast<double>(WallClock::Current().Now() - *last) / WallClock::kMinute;
        if (minutes < kVideoCreditWaitMinutes) return unclaimed;
    }
    return unclaimed || RewardedAds::Current().IsReady(kRewardPlacement);
}

void UIManager_Shop::ShowFreeCreditsButtonIfAvailable() { Show(freeCreditsButton, FreeCreditsAvailable()); }

void UIManager_Shop::OnClick_FreeCredits() {
    LevelManager* levels = Singleton<LevelManager>::Instance();
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    PlayerInventory* inventory = Inventory();
    Analytics::Send("FreeCreditsClicked",
                    {{"level", Level_EnumName(levels != nullptr ? levels->currentLevel : Meteor)},
                     {"creditsInInventory", int64_t{inventory != nullptr ? inventory->cash : 0}},
                     {"creditsEarnedTotal", int64_t{player != nullptr ? player->playerStats.totalCashEarned : 0}}});
    PlaySfx("PopUp");
    if (SaveKeys::freeCreditFacebook.Exists())
        Show(freeCreditsPopUpAd, true);
    else
        Show(freeCreditsPopUpFacebook, true);
}

void UIManager_Shop::OnClick_FreeCreditsFacebook_OK() {
    Show(freeCreditsPopUpFacebook, false);
    if (PlayerInventory* inventory = Inventory()) inventory->AddCredits(kSocialPageCredits);
    SaveKeys::freeCreditFacebook.Save(true);
    SaveAfterCredit();
    UpdateMoneyLabels();
    OpenSocialPage();
    ShowFreeCreditsButtonIfAvailable();
}

void UIManager_Shop::OnClick_FreeCreditsFacebook_Cancel() { Show(freeCreditsPopUpFacebook, false); }

void UIManager_Shop::OnClick_FreeCreditsAd_OK() {
    RewardedAds& ads = RewardedAds::Current();
    if (!ads.IsReady(kRewardPlacement)) return;
    // The result comes in a later frame; the level may be gone by then.
    Ref<UIManager_Shop> self = this;
    ads.Show(kRewardPlacement, [self](AdShowResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void UIManager_Shop::OnClick_FreeCreditsAd_Cancel() { Show(freeCreditsPopUpAd, false); }

void UIManager_Shop::HandleShowResult(AdShowResult result) {
    RewardedAds::LogResult(result);
    if (result == AdShowResult::Finished) {
        if (PlayerInventory* inventory = Inventory()) inventory->AddCredits(kVideoCredits);
        SaveAfterCredit();
        UpdateMoneyLabels();
        SaveKeys::freeCreditTime.Save(WallClock::Current().Now());
    }
    ShowFreeCreditsButtonIfAvailable();
    Show(freeCreditsPopUpAd, false);
}

void UIManager_Shop::SaveAfterCredit() {
    // The credit must outlive a quit without saving. The inventory saved alone would reach the slot
    // ahead of the map, and the ladders or stations placed since the last save would be gone from
    // both; the miner stands in a store, so the whole game is saved, as an O2 station saves it.
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->savingEnabled)
        mine->SaveGame();
    else if (PlayerInventory* inventory = Inventory())
        inventory->SaveInventory();
}

void UIManager_Shop::OpenSocialPage() {
    const std::string url = Settings::GetString("socialPageUrl", "");
    if (url.empty()) {
        Log::Warning("The social page is not configured: socialPageUrl is not set in " + Settings::file().string());
        return;
    }
    // Only a web page here; mail links belong to the contact button.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        Log::Warning("The social page is not opened: socialPageUrl must be an http or https link");
        return;
    }
    UrlOpener::Current().Open(url);
}

}  // namespace lodestar
