#include "ui/UIManager_PopUp.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"

namespace lodestar {

void UIManager_PopUp::ShowCreditsPopUp() {
    PlaySfx("PopUp");
    if (creditsPopUpWindow) creditsPopUpWindow->SetActive(true);
}

void UIManager_PopUp::ShowInfo(const std::string& text) {
    if (infoPopupShowing) return;
    infoPopupShowing = true;
    if (infoText) infoText->text = text;
    ShowInfoPopUp();
}

void UIManager_PopUp::ShowInfoPopUp() {
    PlaySfx("PopUp");
    if (infoPopUpWindow) infoPopUpWindow->SetActive(true);
}

void UIManager_PopUp::HideInfoPopUp() {
    if (!infoPopupShowing) return;
    infoPopupShowing = false;
    if (infoPopUpWindow) infoPopUpWindow->SetActive(false);
}

}  // namespace lodestar
