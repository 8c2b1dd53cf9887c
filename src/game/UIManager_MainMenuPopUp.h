#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <deque>
#include <string>

namespace lodestar {

class GameObject;
class Text;

// The menu's message pop-ups: queued texts shown one at a time, the next once the shown one closes.
// The queue exists from the start, so a message queued before the first frame is kept.
class UIManager_MainMenuPopUp : public Singleton<UIManager_MainMenuPopUp> {
public:
    Ref<GameObject> popUpWindow;
    Ref<Text> popUpText;
    std::deque<std::string> messageQueue;
    bool popupShowing = false;

    void AddToMessageQueue(const std::string& text);
    void ShowPopUp();
    // Bound to the pop-up's close button.
    void HidePopUp();
};

}  // namespace lodestar
