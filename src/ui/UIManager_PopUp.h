#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <string>

namespace lodestar {

class GameObject;
class Text;

// The level's small windows; here the not-enough-credits notice that refused purchases open.
class UIManager_PopUp : public Singleton<UIManager_PopUp> {
public:
    Ref<GameObject> infoPopUpWindow;
    Ref<Text> infoText;
    Ref<GameObject> creditsPopUpWindow;
    bool infoPopupShowing = false;
    // A message or the daily-reward panel is open; the ability buttons wait for it to close.
    bool popupShowing = false;

    // Opens the not-enough-credits window; it keeps no flag, so a second refusal plays the sound again.
    void ShowCreditsPopUp();
    // The shop's description texts; a second one while one is shown is dropped.
    void ShowInfo(const std::string& text);
    void ShowInfoPopUp();
    void HideInfoPopUp();
};

}  // namespace lodestar
