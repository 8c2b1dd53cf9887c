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
    // The context buttons.
    Ref<GameObject> TeleportSurfaceButton;
    Ref<GameObject> TeleportNodeButton;
    Ref<GameObject> SaveButton;
    Ref<GameObject> LaunchButton;
    Ref<GameObject> OpenButton;
    // The tap surface of the tap scheme, and whether it comes back after map mode.
    Ref<GameObject> tapControlButton;
    bool tapControlBtnActivePrev = false;
    // The box-reward offer.
    Ref<GameObject> rewardButton;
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

    // The box whose Open button is shown.
    Ref<GameObject> boxGO;

    // Context buttons.
    void HideOpenButton();
    void HideSaveButton();
    void HideLaunchButton();
    void HideTeleportNodeButton();
    void HideTeleportSurfaceButton();
    void HideRewardButton();
    // The latched jetpack let go (the death).
    void ForceJetpackOff();
    // The tap surface (the tap scheme only); hiding it stops the character.
    void ShowTapButton(bool show);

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
