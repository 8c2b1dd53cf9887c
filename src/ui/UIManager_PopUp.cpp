#include "ui/UIManager_PopUp.h"

#include "platform/core/GameObject.h"
#include "player/PlaySfx.h"

namespace lodestar {

void UIManager_PopUp::AddToMessageQueue(const std::string& text) { messageQueue.push_back(text); }

void UIManager_PopUp::ShowCreditsPopUp() {
    PlaySfx("PopUp");
    if (creditsPopUpWindow) creditsPopUpWindow->SetActive(true);
}

}  // namespace lodestar
