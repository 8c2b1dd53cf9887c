/*
 * Runs the small windows laid over a level. Messages and the daily-reward panel share one modal
 * slot: popupShowing marks it taken, rewardsPopupShowing says the panel holds it, and a request
 * that finds it taken waits in messageQueue or rewardsTriedToShow. Closing either window clears
 * its flags before opening the next, since the opening calls turn back while the slot is taken.
 * The info and credits windows stay outside the slot and leave the controls as they are.
 */
#include "ui/UIManager_PopUp.h"

#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlaySfx.h"
#include "ui/CameraFollow2D.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"

namespace lodestar {

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The tutorial and challenge levels have no daily reward.
bool RewardsOffered() {
    LevelManager* levels = LevelManager::lm.get();
    // With no level manager the panel is offered; only a manager with one of the two flags set
    // rules it out.
    return levels == nullptr || !(levels->tutorialLevel || levels->challengeLevel);
}

}  // namespace

// Also drops the saw, bridge and elevator modes, so none stays active under a window.
// ReopenControls does not set them again.
void UIManager_PopUp::CloseOverControls() {
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) bar->HideInventoryFromShop();
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->HideUIControls(true);
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player != nullptr && player->inventory) {
        player->inventory->sawActive = false;
        player->inventory->bridgeActive = false;
        player->inventory->elevatorActive = false;
    }
}

void UIManager_PopUp::ReopenControls() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowUIControls();
    if (UIManager_Inventory* bar = Singleton<UIManager_Inventory>::Instance()) {
        bar->UpdateUI();
        bar->ShowInventoryFromShop();
    }
}

// ---- Messages --------------------------------------------------------------------------------------

void UIManager_PopUp::AddToMessageQueue(const std::string& text) {
    messageQueue.push_back(text);
    ShowPopUp();
}

void UIManager_PopUp::ShowPopUp() {
    if (popupShowing || messageQueue.empty()) return;
    PlaySfx("PopUp");
    CameraFollow2D* camera = Singleton<CameraFollow2D>::Instance();
    if (camera != nullptr && camera->mapMode) camera->MapButtonDown();
    // The text is copied out before pop_front destroys the entry. The entry is used up even when
    // no label is set.
    if (popUpText) popUpText->text = messageQueue.front();
    messageQueue.pop_front();
    SetActive(popUpWindow, true);
    CloseOverControls();
    popupShowing = true;
}

void UIManager_PopUp::HidePopUp() {
    // Only an open message closes here; the daily-reward panel has its own close.
    if (!popupShowing || rewardsPopupShowing) return;
    ReopenControls();
    SetActive(popUpWindow, false);
    if (popUpText) popUpText->text.clear();
    popupShowing = false;
    // Waiting messages go before a waiting panel. With B queued and the panel requested while A is
    // open, closing A shows B, and closing B opens the panel.
    if (!messageQueue.empty()) {
        ShowPopUp();
    } else if (rewardsTriedToShow) {
        ShowDailyRewardsPopUp();
        rewardsTriedToShow = false;
    }
}

// ---- Daily-reward panel ----------------------------------------------------------------------------

void UIManager_PopUp::ShowDailyRewardsPopUp() {
    if (!RewardsOffered()) return;
    if (popupShowing || rewardsPopupShowing) {
        rewardsTriedToShow = true;
        return;
    }
    // Unlike a message, the panel may open over the map.
    PlaySfx("PopUp");
    SetActive(panelDailyReward, true);
    CloseOverControls();
    popupShowing = true;
    rewardsPopupShowing = true;
}

void UIManager_PopUp::HideDailyRewardsPopUp() {
    if (!RewardsOffered() || !popupShowing || !rewardsPopupShowing) return;
    PlaySfx("PopUp");
    SetActive(panelDailyReward, false);
    ReopenControls();
    // A request made while the panel was already open is dropped here, so closing it does not
    // bring it up again.
    rewardsTriedToShow = false;
    popupShowing = false;
    rewardsPopupShowing = false;
    // A message that arrived meanwhile does not wait for another one to be added.
    ShowPopUp();
}

// ---- Info and credits ------------------------------------------------------------------------------

void UIManager_PopUp::ShowInfo(const std::string& text) {
    if (infoPopupShowing) return;
    // HideInfoPopUp acts only while this flag is set, so it is set here before the window opens.
    infoPopupShowing = true;
    if (infoText) infoText->text = text;
    ShowInfoPopUp();
}

void UIManager_PopUp::ShowInfoPopUp() {
    PlaySfx("PopUp");
    SetActive(infoPopUpWindow, true);
}

void UIManager_PopUp::HideInfoPopUp() {
    if (!infoPopupShowing) return;
    infoPopupShowing = false;
    SetActive(infoPopUpWindow, false);
}

void UIManager_PopUp::ShowCreditsPopUp() {
    PlaySfx("PopUp");
    SetActive(creditsPopUpWindow, true);
}

void UIManager_PopUp::HideCreditsPopUp() { SetActive(creditsPopUpWindow, false); }

}  // namespace lodestar
