#include "ui/UIManager_Tutorial.h"

#include "platform/core/GameObject.h"

namespace lodestar {

namespace {

void SetShown(const Ref<GameObject>& canvas, bool shown) {
    if (canvas) canvas->SetActive(shown);
}

}  // namespace

void UIManager_Tutorial::ShowAllToolTips() {
    SetShown(tutWorldSpaceCanvas, true);
    SetShown(tutGUICanvas, true);
}

void UIManager_Tutorial::ShowTutorialControlsPopup() { SetShown(tutControlsPopup, true); }

void UIManager_Tutorial::HideAllToolTips() {
    SetShown(tutWorldSpaceCanvas, false);
    SetShown(tutGUICanvas, false);
}

}  // namespace lodestar
