#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <deque>
#include <string>

namespace lodestar {

class GameObject;

// The level's small windows; here the not-enough-credits notice that refused purchases open.
class UIManager_PopUp : public Singleton<UIManager_PopUp> {
public:
    Ref<GameObject> creditsPopUpWindow;
    // A message or the daily-reward panel is open; the ability buttons wait for it to close.
    bool popupShowing = false;

    // Messages waiting their turn, oldest first; producers pass them localised.
    std::deque<std::string> messageQueue;

    void AddToMessageQueue(const std::string& text);
    // Opens the not-enough-credits window; it keeps no flag, so a second refusal plays the sound again.
    void ShowCreditsPopUp();
};

}  // namespace lodestar
