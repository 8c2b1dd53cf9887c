#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;

// The level's small windows; here the not-enough-credits notice that refused purchases open.
class UIManager_PopUp : public Singleton<UIManager_PopUp> {
public:
    Ref<GameObject> creditsPopUpWindow;
    // A message or the daily-reward panel is open; the ability buttons wait for it to close.
    bool popupShowing = false;

    // Opens the not-enough-credits window; it keeps no flag, so a second refusal plays the sound again.
    void ShowCreditsPopUp();
};

}  // namespace lodestar
