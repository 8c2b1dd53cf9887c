/*
 * Freezes the level behind a pause screen and handles what can be done from there: resume, quit,
 * change options and send mail. ShowPauseMenu stops time and hides the inventory bar and the
 * heads-up display's controls, and HidePauseMenu undoes each of these once, so the two must be
 * called in pairs. Options are saved as they are switched; a change of control scheme only edits
 * the states the display has remembered, which come back on resume. Quitting goes through a
 * warning and leaves for the menu scene without resuming.
 */
#include "ui/UIManager_PauseMenu.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/GlobalMute.h"
#include "platform/services/Localization.h"
#include "platform/services/Mailer.h"
#include "platform/services/MyEscapeURL.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/PlaySfx.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "ui/LevelControlScheme.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"
#include "ui/UIManager_Tutorial.h"

#include <string>

namespace lodestar {

// Fixes the order at compile time: after the heads-up display, which Start hands to
// ShowLevelControlScheme, and before PlayerManager. Both comparisons are strict, so sharing a
// value with either stops the build.
static_assert(UIManager_PauseMenu::kExecutionOrder > UIManager_HUD::kExecutionOrder &&
              UIManager_PauseMenu::kExecutionOrder < PlayerManager::kExecutionOrder);

namespace {

// A reference that is not set is skipped, so callers need not test for it.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

LevelManager* Levels() { return LevelManager::lm.get(); }

bool InTutorial() {
    LevelManager* levels = Levels();
    return levels != nullptr && levels->tutorialLevel;
}

// Null outside tutorial levels even if an instance exists, so the tooltip calls are skipped there.
UIManager_Tutorial* Tutorial() { return InTutorial() ? Singleton<UIManager_Tutorial>::Instance() : nullptr; }

// The contact mail: the address as the setting writes it, subject and body percent-encoded.
std::string ContactMailLink(const std::string& address) {
    // A mailto link is a URL, so the spaces and the line break in these texts cannot go in raw.
    return "mailto:" + address + "?subject=" + MyEscapeURL("Help!") + "&body=" +
           MyEscapeURL("Comments, Feedback, Bug Reports, or anything else you want to talk about.\r\n");
}

}  // namespace

void UIManager_PauseMenu::Start() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) ShowLevelControlScheme(*hud);
}

// ---- Pause and resume ------------------------------------------------------------------------------

void UIManager_PauseMenu::ShowPauseMenu() {
    PlaySfx("PopUp");
    // Read before the scale goes to 0. A second call without a resume in between would store 0,
    // and resuming would then leave the level frozen.
    timeScaleBeforePause_ = Time::timeScale();
    Time::SetTimeScale(0.0f);
    ShowPauseScreen(true);
    Show(pauseImage1, false);
    Show(pauseImage2, false);
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->HideInventoryFromShop();
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideUIControls(true);
    if (PlayerManager* player = Singleton<PlayerManager>::Instance()) {
        if (player->inventory) {
            // The placement modes are dropped here, so the player has to choose one again after
            // resuming.
            player->inventory->sawActive = false;
            player->inventory->bridgeActive = false;
            player->inventory->elevatorActive = false;
        }
        player->SubmitGameCenterUpdatesForMining();
    }
    if (UIManager_Tutorial* tutorial = Tutorial()) tutorial->HideAllToolTips();
}

void UIManager_PauseMenu::HidePauseMenu() {
    PlaySfx("PopUp");
    // Goes back to the earlier scale rather than to 1: a level paused at 0.5 resumes at 0.5.
    Time::SetTimeScale(timeScaleBeforePause_);
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowUIControls();
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) {
        // Refreshes the labels before the bar slides back into view.
        bar->UpdateUI();
        bar->ShowInventoryFromShop();
    }
    ShowPauseScreen(false);
    Show(pauseImage1, true);
    Show(pauseImage2, true);
    if (UIManager_Tutorial* tutorial = Tutorial()) tutorial->ShowAllToolTips();
}

// Switches the window and its three buttons together, so the quit warning can replace the whole
// screen and bring it back.
void UIManager_PauseMenu::ShowPauseScreen(bool shown) {
    Show(pauseWindow, shown);
    Show(achievementsButton, shown);
    Show(leaderboardButton, shown);
    Show(googleButton, shown);
}

// ---- Quitting --------------------------------------------------------------------------------------

void UIManager_PauseMenu::QuitButtonPressed() {
    Show(warningWindow, true);
    ShowPauseScreen(false);
}

void UIManager_PauseMenu::QuitButton_NO_Pressed() {
    Show(warningWindow, false);
    ShowPauseScreen(true);
}

void UIManager_PauseMenu::QuitButton_YES_Pressed() {
    // This way out skips HidePauseMenu, so the scale of 0 set by the pause has to be lifted here,
    // before the next scene loads.
    Time::SetTimeScale(1.0f);
    ExitGame();
}

void UIManager_PauseMenu::ExitGame() {
    PlaySfx("PopUp");
    LevelManager* levels = Levels();
    if (levels != nullptr && levels->tutorialLevel) {
        Analytics::Send("Tutorial", {{"started", true}, {"droppedOut", true}, {"appClosed", false}, {"completed", false}});
    } else if (levels != nullptr && !levels->challengeLevel) {
        const PlayerManager* player = Singleton<PlayerManager>::Instance();
        // Without a player the report still goes out, with default statistics.
        const PlayerStatistics stats = player != nullptr ? player->playerStats : PlayerStatistics{};
        Analytics::Send("PlayerProgress", {{"level", Level_EnumName(levels->currentLevel)},
                                           {"blocksMined", int64_t{stats.totalTilesMined}},
                                           {"cashEarned", int64_t{stats.totalCashEarned}},
                                           {"cashSpent", int64_t{stats.totalCashSpent}}});
    }
    // Nothing is saved: play since the last save is given up.
    SceneManager::LoadScene("01_MenuScene");
}

// ---- Options ---------------------------------------------------------------------------------------

void UIManager_PauseMenu::ShowOptionsMenu() {
    PlaySfx("PopUp");
    Show(pauseWindow, false);
    Show(optionsWindow, true);
    // Opening the window shows the saved choices; it must not save or apply them again.
    if (optionsMuteSFXToggle) optionsMuteSFXToggle->SetIsOnWithoutNotify(SaveKeys::muteSFX.Load());
    if (controlsToggle) controlsToggle->SetIsOnWithoutNotify(SaveKeys::tapControls.Load());
}

void UIManager_PauseMenu::HideOptionsMenu() {
    PlaySfx("PopUp");
    Show(pauseWindow, true);
    Show(optionsWindow, false);
}

void UIManager_PauseMenu::Options_SFX_Toggle(bool muted) {
    // Saved first, so the choice is kept even when there is no GlobalMute to apply it now.
    SaveKeys::muteSFX.Save(muted);
    if (GlobalMute* mute = Engine::Current().Get<GlobalMute>()) mute->SetGlobalMute(muted);
}

void UIManager_PauseMenu::Options_Controls_Toggle(bool tap) {
    SaveKeys::tapControls.Save(tap);
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if (hud == nullptr) return;
    // Read only when switching to tap; going to the joystick leaves tapAutoMine as it was.
    if (tap) hud->tapAutoMine = SaveKeys::tapControlsAutoMine.Load();
    hud->tapControls = tap;
    // The controls are hidden behind the pause screen; resuming brings back the chosen scheme.
    hud->tapControlBtnActivePrev = tap;
    // Both joystick flags follow the choice. This relies on HideUIControls having already recorded
    // the old states, as a later recording would overwrite these.
    hud->joystickBtnVisiblePrev = !tap;
    hud->joystickBtnActivePrev = !tap;
}

// ---- Mail ------------------------------------------------------------------------------------------

void UIManager_PauseMenu::OnClick_Contact() {
    const std::string address = Settings::GetString("contactMailAddress", "");
    // With no address there is nobody to write to, so the player hears the refusal sound and no
    // mail is opened.
    if (address.empty()) {
        Log::Warning("Contact link: no contactMailAddress is set in settings.json");
        PlaySfx("Negative");
        return;
    }
    UrlOpener::Current().Open(ContactMailLink(address));
}

void UIManager_PauseMenu::SendEmailWithAttachements() {
    const Mailer::Result result = Mailer(Mailer::ConfigFromSettings()).SendSaveFiles(Paths::DataDir());
    if (result.sent()) {
        Log::Info("success");
        PlaySfx("StoreBuy");
        if (mailStatusText) mailStatusText->text = Localization::Get("Options/SAVE FILES SENT");
        return;
    }
    // The mailer's reason is added as given after the localised text, so the player can see why
    // the files were not sent.
    PlaySfx("Negative");
    if (mailStatusText) mailStatusText->text = Localization::Get("Options/SAVE FILES NOT SENT") + ": " + result.reason;
}

}  // namespace lodestar
