#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <vector>

namespace lodestar {

class GameObject;
class Joystick;
class Scrollbar;
class Text;
class TouchButton;
enum class AdShowResult;

// The level's heads-up display: the backpack, cash, oxygen and fuel read-outs, the on-screen controls
// of both control schemes, the context buttons that mine objects ask for, the placement buttons around
// the character's cell, and the rewarded-video box. Windows and the map hide every control and restore
// it afterwards.
class UIManager_HUD : public Singleton<UIManager_HUD> {
public:
    // Registered before PlayerManager (10) starts; its read-outs follow the controller's late update.
    static constexpr int kExecutionOrder = 0;

    // The status panels: a text inside the first two, a fill bar inside the other two.
    Ref<GameObject> backpackHUD;
    Ref<GameObject> moneyHUD;
    Ref<GameObject> o2HUD;
    Ref<GameObject> fuelHUD;

    Ref<Joystick> MovementJoystick;
    Ref<TouchButton> MineButton;
    // The auto-mine mark of the tap scheme, and the latched-jetpack indicator.
    Ref<GameObject> AutoMineX;
    Ref<GameObject> JetpackOn;
    Ref<TouchButton> MapButton;
    Ref<TouchButton> JumpButton;
    Ref<TouchButton> JetpackButton;
    // Plain objects until the elevator gives them their own form: active is both switches.
    Ref<GameObject> ElevatorUpButton;
    Ref<GameObject> ElevatorDownButton;
    Ref<TouchButton> PauseButton;
    Ref<TouchButton> MiningLaserButton;

    Ref<GameObject> InventoryButton;
    Ref<GameObject> MapButtonText;
    Ref<GameObject> PauseButtonImg1;
    Ref<GameObject> PauseButtonImg2;

    // The context buttons. StoreButton is the shop's button, which only the shop shows.
    Ref<GameObject> TeleportSurfaceButton;
    Ref<GameObject> TeleportNodeButton;
    Ref<GameObject> StoreButton;
    Ref<GameObject> SaveButton;
    Ref<GameObject> LaunchButton;
    Ref<GameObject> OpenButton;

    // A world-space canvas carrying the placement buttons, moved onto the character's cell.
    Ref<GameObject> WorldCanvas;
    Ref<GameObject> sawLeftButton;
    Ref<GameObject> sawRightButton;
    Ref<GameObject> sawUpButton;
    Ref<GameObject> sawDownButton;
    Ref<GameObject> sawCenterButton;
    Ref<GameObject> bridgeLeftButton;
    Ref<GameObject> bridgeCenterButton;
    Ref<GameObject> bridgeRightButton;
    Ref<GameObject> elevatorLeftButton;
    Ref<GameObject> elevatorRightButton;
    Ref<GameObject> elevatorCenterButton;

    // The tap surface of the tap scheme.
    Ref<GameObject> tapControlButton;
    // The box-reward offer and its yes/no question.
    Ref<GameObject> rewardButton;
    Ref<GameObject> rewardPopup;

    // The tap scheme is in use (false: the joystick); in it the character mines while it moves when
    // tapAutoMine is on.
    bool tapControls = false;
    bool tapAutoMine = false;

    // Looked up at start.
    Ref<Text> backpackText;
    Ref<Text> moneyText;
    Ref<Scrollbar> o2Bar;
    Ref<Scrollbar> fuelBar;

    // The controls' states while they are hidden, given back when they are shown.
    bool mineBtnActivePrev = false;
    bool mineBtnVisiblePrev = false;
    bool mapBtnActivePrev = false;
    bool mapBtnVisiblePrev = false;
    bool joystickBtnActivePrev = false;
    bool joystickBtnVisiblePrev = false;
    bool tapControlBtnActivePrev = false;
    bool elevatorUpBtnActivePrev = false;
    bool elevatorUpBtnVisiblePrev = false;
    bool elevatorDnBtnActivePrev = false;
    bool elevatorDnBtnVisiblePrev = false;
    bool jetpackOnActivePrev = false;
    bool teleportSurfaceActivePrev = false;
    bool teleportNodeActivePrev = false;
    bool saveButtonActivePrev = false;
    bool launchButtonActivePrev = false;
    bool rewardButtonActivePrev = false;
    bool openButtonActivePrev = false;
    bool storeButtonActivePrev = false;

    // The looping music while the character rides an elevator car.
    SoundHandle elevatorMusic;
    bool elevatorMusicIsPlaying = false;

    // The box whose Open button is shown.
    Ref<GameObject> boxGO;
    // The controls are hidden by a window or by map mode.
    bool UIHidden = false;
    // The last position given to WorldCanvas.
    Vector3 newCanvasPosition;
    // The character's cell when last seen, and the cells the placement buttons stand for.
    TileIndex prevPlayerTileIndex;
    TileIndex leftTileIndex;
    TileIndex rightTileIndex;
    TileIndex upTileIndex;
    TileIndex downTileIndex;
    TileIndex centerTileIndex;

    void Start() override;
    // The placement buttons while a placement mode is on.
    void Update() override;
    // The read-outs, after the controller has charged the frame.
    void LateUpdate() override;

    // Context buttons. While the controls are hidden, these change what will come back, not the screen.
    void ShowOpenButton(GameObject* box);
    void HideOpenButton();
    void ShowSaveButton();
    void HideSaveButton();
    void ShowLaunchButton();
    void HideLaunchButton();
    void ShowTeleportNodeButton();
    void HideTeleportNodeButton();
    void ShowTeleportSurfaceButton();
    void HideTeleportSurfaceButton();
    void HideRewardButton();
    // The elevator buttons and the elevator music while the character rides an elevator car (the
    // controller asks every frame); ignored while hidden.
    void ShowElevatorButton();
    void HideElevatorButton();

    void SetJetpackImage(bool active);
    void ForceJetpackOff();
    // The tap surface (the tap scheme only); hiding it stops the character.
    void ShowTapButton(bool show);

    // The control scheme. With startup the controls change at once; otherwise only what the next
    // ShowUIControls brings back.
    void ShowTapControls(bool autoMine, bool startup);
    void ShowJoystickControls(bool startup);
    // The tap scheme's mine button; the choice is kept for the device.
    void ToggleAutoMine();

    // Around modal windows and map mode. Map mode passes hideMap false so that its own button stays.
    // Hides nest: the first remembers the controls and the matching last gives them back.
    void HideUIControls(bool hideMap);
    void ShowUIControls();

    // Button handlers bound in the scene.
    void OnClick_OpenButton();
    void OnClick_SaveButton();
    void OnClick_LaunchButton();
    void OnClickRewardsButton();
    void OnClickRewardsPopupYes();
    void OnClickRewardsPopupNo();
    // The rewarded video's result.
    void HandleShowResult(AdShowResult result);
    // A video is ready and the reward timers of the global file allow one more box.
    bool RewardAvailable();

private:
    static constexpr const char* kRewardPlacement = "rewardedVideo";
    static constexpr float kRewardCheckInterval = 30.0f;
    // The music comes in a moment after the ride begins.
    static constexpr float kElevatorMusicDelay = 0.5f;

    Routine RewardCheck();
    void UpdatePlacementButtons();
    // A context button's request: the widget when shown, its memory while hidden.
    void SetContextButton(const Ref<GameObject>& button, bool& memory, bool active);
    void RememberControls();
    void RestoreControls();
    void ShowMapButtonFromMemory();

    // One entry per HideUIControls not yet matched by a ShowUIControls: whether it hid the map button.
    std::vector<bool> hideRequests_;
};

}  // namespace lodestar
