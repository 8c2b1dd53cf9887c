#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;

// The tutorial level's tool tips.
class UIManager_Tutorial : public Singleton<UIManager_Tutorial> {
public:
    // Tips placed in the world, and tips on the screen.
    Ref<GameObject> tutWorldSpaceCanvas;
    Ref<GameObject> tutGUICanvas;
    // The tap-or-joystick question.
    Ref<GameObject> tutControlsPopup;

    // Both tip canvases together; paused games and the map hide them.
    void ShowAllToolTips();
    void HideAllToolTips();
    // Asked when the tutorial starts.
    void ShowTutorialControlsPopup();
};

}  // namespace lodestar
