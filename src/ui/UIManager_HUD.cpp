#include "ui/UIManager_HUD.h"

#include "movement/CharacterTouchControls.h"
#include "platform/core/GameObject.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerManager.h"
#include "ui/CameraFollow2D.h"

namespace lodestar {

namespace {

void Show(const Ref<GameObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

CharacterTouchControls* TouchControls() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    return player != nullptr && player->characterGO ? player->characterGO->GetComponent<CharacterTouchControls>() : nullptr;
}

}  // namespace

void UIManager_HUD::HideOpenButton() {
    boxGO = nullptr;
    Show(OpenButton, false);
}

void UIManager_HUD::HideSaveButton() { Show(SaveButton, false); }
void UIManager_HUD::HideLaunchButton() { Show(LaunchButton, false); }
void UIManager_HUD::HideTeleportNodeButton() { Show(TeleportNodeButton, false); }
void UIManager_HUD::HideTeleportSurfaceButton() { Show(TeleportSurfaceButton, false); }
void UIManager_HUD::HideRewardButton() { Show(rewardButton, false); }

void UIManager_HUD::ForceJetpackOff() {
    Show(JetpackOn, false);
    if (CharacterTouchControls* touch = TouchControls()) touch->JetpackOff();
}

void UIManager_HUD::ShowTapButton(bool show) {
    if (!tapControls) return;
    // Map mode gives the tap surface back when it ends.
    CameraFollow2D* camera = Object::FindObjectOfType<CameraFollow2D>();
    if (camera != nullptr && camera->mapMode) {
        tapControlBtnActivePrev = true;
    } else {
        Show(tapControlButton, show);
    }
    if (!show)
        if (CharacterTouchControls* touch = TouchControls()) touch->PointerUp();
}

void UIManager_HUD::ShowElevatorButton() {
    if (UIHidden) return;
    Show(ElevatorUpButton, true);
    Show(ElevatorDownButton, true);
}

void UIManager_HUD::HideElevatorButton() {
    if (UIHidden) return;
    Show(ElevatorUpButton, false);
    Show(ElevatorDownButton, false);
}

void UIManager_HUD::HideUIControls(bool hideMap) {
    UIHidden = true;
    if (MapButton) {
        mapBtnActivePrev = MapButton->activated();
        mapBtnVisiblePrev = MapButton->visible();
    }
    if (hideMap) {
        if (MapButton) {
            MapButton->SetActivated(false);
            MapButton->SetVisible(false);
        }
        Show(MapButtonText, false);
    }
}

void UIManager_HUD::ShowUIControls() {
    UIHidden = false;
    Show(MapButtonText, true);
    if (MapButton) {
        MapButton->SetActivated(mapBtnActivePrev);
        MapButton->SetVisible(mapBtnVisiblePrev);
    }
}

void UIManager_HUD::SetJetpackImage(bool active) { Show(JetpackOn, active); }

void UIManager_HUD::ToggleAutoMine() {
    tapAutoMine = !tapAutoMine;
    SaveStore::SaveBool("global.dat?tag=tapControlsAutoMine", tapAutoMine);
    Show(AutoMineX, tapAutoMine);
}

}  // namespace lodestar
