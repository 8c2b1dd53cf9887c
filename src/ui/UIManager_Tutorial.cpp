/*
 * Switches the tutorial's tip canvases and its control question on and off, and applies the
 * answer. Opening the question deactivates the HUD's joystick; either answer sets the HUD's
 * control scheme, saves the choice and closes the question. Closing reads the scheme back from the
 * HUD to decide whether the joystick is activated again.
 */
#include "ui/UIManager_Tutorial.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Joystick.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

namespace {

void SetShown(const Ref<GameObject>& canvas, bool shown) {
    if (canvas) canvas->SetActive(shown);
}

void SetJoystickActivated(bool on) {
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    if (hud != nullptr && hud->MovementJoystick) hud->MovementJoystick->SetActivated(on);
}

}  // namespace

void UIManager_Tutorial::Start() {
    LevelManager* levels = LevelManager::lm.get();
    // A missing level manager counts as being outside the tutorial.
    if (levels == nullptr || !levels->tutorialLevel) Destroy(gameObject());
}

void UIManager_Tutorial::ShowAllToolTips() {
    SetShown(tutWorldSpaceCanvas, true);
    SetShown(tutGUICanvas, true);
}

void UIManager_Tutorial::HideAllToolTips() {
    SetShown(tutWorldSpaceCanvas, false);
    SetShown(tutGUICanvas, false);
}

void UIManager_Tutorial::ShowTutorialControlsPopup() {
    SetShown(tutControlsPopup, true);
    SetJoystickActivated(false);
}

void UIManager_Tutorial::HideTutorialControlsPopup() {
    SetShown(tutControlsPopup, false);
    // After choosing tap controls the joystick stays at rest; it would fight the tap surface.
    UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance();
    // Without a HUD there is no scheme to read and no joystick to activate, so nothing happens.
    if (hud != nullptr && !hud->tapControls) SetJoystickActivated(true);
}

void UIManager_Tutorial::ClickTapControls() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowTapControls(true, true);
    SaveKeys::tapControls.Save(true);
    // Comes after the HUD call because closing tests hud->tapControls to decide about the
    // joystick.
    HideTutorialControlsPopup();
}

void UIManager_Tutorial::ClickJoystickControls() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) hud->ShowJoystickControls(true);
    SaveKeys::tapControls.Save(false);
    HideTutorialControlsPopup();
}

}  // namespace lodestar
