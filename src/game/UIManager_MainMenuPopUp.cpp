/*
 * Shows queued texts in the order they came; popupShowing makes a new text wait while another is
 * open.
 */
#include "game/UIManager_MainMenuPopUp.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"

namespace lodestar {

void UIManager_MainMenuPopUp::AddToMessageQueue(const std::string& text) {
    messageQueue.push_back(text);
    ShowPopUp();
}

void UIManager_MainMenuPopUp::ShowPopUp() {
    if (popupShowing || messageQueue.empty()) return;
    PlaySfx("PopUp");
    if (popUpText) {
        popUpText->key.clear();
        popUpText->text = messageQueue.front();
    }
    // Removed even when popUpText is unset, so the queue still moves on.
    messageQueue.pop_front();
    if (popUpWindow) popUpWindow->SetActive(true);
    popupShowing = true;
}

void UIManager_MainMenuPopUp::HidePopUp() {
    if (!popupShowing) return;
    if (popUpWindow) popUpWindow->SetActive(false);
    if (popUpText) popUpText->text.clear();
    // Must come before ShowPopUp, which returns at once while this is true.
    popupShowing = false;
    if (!messageQueue.empty()) ShowPopUp();
}

}  // namespace lodestar
