#include "ui/UIManager_HUD.h"

#include "platform/core/GameObject.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/TouchButton.h"

namespace lodestar {

namespace {

void Show(const Ref<GameObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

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
