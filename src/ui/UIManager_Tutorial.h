#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;

// The tutorial level's tool tips and its tap-or-joystick question. Outside the tutorial it removes its
// own object, and the canvases and the question with it.
class UIManager_Tutorial : public Singleton<UIManager_Tutorial> {
public:
    // Tips placed in the world, and tips on the screen.
    Ref<GameObject> tutWorldSpaceCanvas;
    Ref<GameObject> tutGUICanvas;
    // The tap-or-joystick question.
    Ref<GameObject> tutControlsPopup;

    void Start() override;

    // Both tip canvases together; paused games and the map hide them.
    void ShowAllToolTips();
    void HideAllToolTips();
    // Asked when the tutorial starts; the joystick rests until it is answered.
    void ShowTutorialControlsPopup();
    void HideTutorialControlsPopup();
    // The question's two answers, saved for the device.
    void ClickTapControls();
    void ClickJoystickControls();
};

}  // namespace lodestar
