#pragma once

#include "game/Level_Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace lodestar {

class GameObject;
class Text;

// The main menu: moves old saves in, records the first launch, shows the three save slots, starts
// a slot (a new game at the level select, a saved one where it was left) and erases a saved slot
// that is held down for more than slotButtonHoldToDeleteTime seconds.
class UIManager_MainMenu : public Component {
public:
    Ref<GameObject> newGameWindow;
    Ref<GameObject> newGameWarningWindow;
    Ref<GameObject> newGameButton;
    Ref<Text> newGameSlot1Text;
    Ref<Text> newGameSlot2Text;
    Ref<Text> newGameSlot3Text;
    bool slotButtonDown = false;
    // The slot being held (1 to 3), 0 when none.
    int32_t tempSlotToErase = 0;
    float slotButtonDownTime = 0.0f;
    float slotButtonHoldToDeleteTime = 3.0f;
    // The slot the open erase warning is about, fixed when it opens: releasing or sliding off the
    // button afterwards must not change what OK erases.
    int32_t slotToErase = 0;

    void Start() override;
    void Update() override;

    void OnClick_NewGameButton();
    void OnClick_BackButton();
    void OnClick_NewGame(int32_t slot);
    void LoadGame(int32_t slot);
    void LoadLevel(Level_Enum level);
    void OnButtonDown_Slot(int32_t slot);
    void OnButtonUp_Slot();
    void OnPointerExit_Slot();
    void ShowNewGameWarning();
    void OnClick_NewGameWarningCancel();
    void OnClick_NewGameWarningOK();

    // A slot holds a saved game when its file has "level".
    static bool SlotIsSaved(int32_t slot);

private:
    Text* SlotText(int32_t slot) const;
    void LabelSlot(int32_t slot);
};

}  // namespace lodestar
