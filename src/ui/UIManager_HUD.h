#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;
class TouchButton;

// The level's heads-up display.
class UIManager_HUD : public Singleton<UIManager_HUD> {
public:
    // Registered before PlayerManager (10) starts.
    static constexpr int kExecutionOrder = 0;

    Ref<TouchButton> MapButton;
    Ref<GameObject> ElevatorUpButton;
    Ref<GameObject> ElevatorDownButton;
    Ref<GameObject> MapButtonText;
    bool mapBtnActivePrev = false;
    bool mapBtnVisiblePrev = false;
    // The auto-mine mark of the tap scheme and the latched-jetpack indicator.
    Ref<GameObject> AutoMineX;
    Ref<GameObject> JetpackOn;
    // The tap scheme is in use (false: the joystick); in it the character mines while it moves when
    // tapAutoMine is on.
    bool tapControls = false;
    bool tapAutoMine = false;
    // The controls are hidden by a window or by map mode.
    bool UIHidden = false;

    // The elevator buttons while the character rides an elevator car.
    void ShowElevatorButton();
    void HideElevatorButton();

    // Around modal windows and map mode. Map mode passes hideMap false so that its own button stays.
    void HideUIControls(bool hideMap);
    void ShowUIControls();

    void SetJetpackImage(bool active);
    // Flips auto-mine and keeps the choice for the device.
    void ToggleAutoMine();
};

}  // namespace lodestar
