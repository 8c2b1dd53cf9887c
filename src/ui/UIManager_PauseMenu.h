#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;
class Text;
class Toggle;

// The level's pause screen: the control scheme at the level's start, pause and resume, the quit
// question, the options window (sound effects muted, tap controls or joystick, each saved the moment it
// changes), the contact mail link and the save-file mailer.
class UIManager_PauseMenu : public Component {
public:
    // After the display has found its read-outs (0), before the player hub starts (10), which may put
    // the tutorial's control question over the scheme chosen here.
    static constexpr int kExecutionOrder = 1;

    Ref<GameObject> pauseWindow;
    // The pause button's two bars, hidden while paused.
    Ref<GameObject> pauseImage1;
    Ref<GameObject> pauseImage2;
    Ref<GameObject> optionsWindow;
    // The quit question.
    Ref<GameObject> warningWindow;
    Ref<Toggle> optionsMuteSFXToggle;
    // On: tap controls; off: the joystick.
    Ref<Toggle> controlsToggle;
    // The game-service buttons, shown only on the pause screen itself.
    Ref<GameObject> achievementsButton;
    Ref<GameObject> leaderboardButton;
    Ref<GameObject> googleButton;
    // Where the save-file mailer says how its last send went.
    Ref<Text> mailStatusText;

    void Start() override;

    void ShowPauseMenu();
    void HidePauseMenu();
    // The pause screen itself with its game-service buttons, without the pause: a window over it
    // (the quit question, a game-service window) hides it while it is open.
    void ShowPauseScreen(bool shown);
    void QuitButtonPressed();
    void QuitButton_YES_Pressed();
    void QuitButton_NO_Pressed();
    void ShowOptionsMenu();
    void HideOptionsMenu();
    // The two toggles' change events.
    void Options_SFX_Toggle(bool muted);
    void Options_Controls_Toggle(bool tap);
    void OnClick_Contact();
    void SendEmailWithAttachements();
    // The quit itself: its analytics, then the main menu, without saving.
    void ExitGame();

private:
    // The scale the pause replaced: a level plays faster than real time.
    float timeScaleBeforePause_ = 1.0f;
};

}  // namespace lodestar
