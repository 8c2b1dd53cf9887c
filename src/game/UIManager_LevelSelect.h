#pragma once

#include "game/Level_Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class CameraLevelSelect;
class GameObject;

// The level select's buttons: choosing a world (or the tutorial) loads the loading scene; the
// tutorial is offered once per slot, and once every world is cleared a chosen world may start its
// mine anew.
class UIManager_LevelSelect : public Component {
public:
    static constexpr const char* kLoadingScene = "03_LoadingScene";

    Ref<GameObject> newMinePopUp;
    Ref<GameObject> tutorialPopUp;
    Ref<GameObject> tutorialButton;
    Ref<CameraLevelSelect> camLevelSel;
    // All six worlds of the slot are cleared.
    bool allClear = false;

    void Start() override;

    void OnClick_MeteorButton() { ChooseWorld(Meteor); }
    void OnClick_MoonButton() { ChooseWorld(Moon); }
    void OnClick_StarButton() { ChooseWorld(Star); }
    void OnClick_IceButton() { ChooseWorld(Ice); }
    void OnClick_CheeseButton() { ChooseWorld(Cheese); }
    void OnClick_MarsButton() { ChooseWorld(Mars); }
    void OnClick_TutorialButton();
    void OnClick_TutorialPopUp_NO();
    void OnClick_NewMinePopUp_New();
    void OnClick_NewMinePopUp_Continue();
    void OnClick_NewMinePopUp_Close();
    void OnClick_BackButton();

private:
    void ChooseWorld(Level_Enum world);
    void SetSwipe(bool on);
};

}  // namespace lodestar
