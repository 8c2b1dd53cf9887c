/*
 * Runs the menu's three save slots. A click on a slot goes through OnClick_NewGame, which sends an
 * empty slot straight to LoadLevel and a saved one through LoadGame first. Holding a slot instead
 * lets Update count the time and open the erase warning. The choice travels to the next scene in
 * the shared LevelManager, so its fields must be set before LoadLevel loads that scene.
 */
#include "game/UIManager_MainMenu.h"

#include "game/LevelManager.h"
#include "game/OldSaveMigration.h"
#include "game/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "player/PlaySfx.h"

namespace lodestar {

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The second number of the address is the level; it is 0 here, in LoadGame and in the slot erase,
// so all three mean the same slot address.
bool UIManager_MainMenu::SlotIsSaved(int32_t slot) { return SaveKeys::level.Exists(SaveAddress{slot, 0}); }

void UIManager_MainMenu::Start() {
    if (std::optional<std::filesystem::path> old = OldSaveMigration::OldFolder()) OldSaveMigration::Run(*old);
    bool firstTime = !SaveKeys::LaunchedOnce.Load();
    // Saved only after firstTime has been read, so the event below still reports true on the first
    // launch.
    if (firstTime) SaveKeys::LaunchedOnce.Save(true);
    Analytics::Send("MainMenuSceneLoaded", {{"firstTime", firstTime}});
}

void UIManager_MainMenu::Update() {
    if (slotButtonDown) slotButtonDownTime += Time::deltaTime();
    // Clearing both the time and the flag makes a hold count once; the button must be pressed
    // again for another try. With the default of 3 seconds, a hold of 2.9 does nothing.
    // tempSlotToErase is kept, as ShowNewGameWarning reads it next.
    if (slotButtonDownTime > slotButtonHoldToDeleteTime) {
        slotButtonDownTime = 0.0f;
        slotButtonDown = false;
        if (SlotIsSaved(tempSlotToErase)) ShowNewGameWarning();
    }
}

Text* UIManager_MainMenu::SlotText(int32_t slot) const {
    switch (slot) {
        case 1: return newGameSlot1Text.get();
        case 2: return newGameSlot2Text.get();
        case 3: return newGameSlot3Text.get();
        default: return nullptr;
    }
}

void UIManager_MainMenu::LabelSlot(int32_t slot) {
    Text* label = SlotText(slot);
    if (label == nullptr) return;
    label->key.clear();
    // Slot 2 looks up "Main Menu/GAME 2" when saved and "Main Menu/EMPTY" when not.
    label->text = Localization::Get(SlotIsSaved(slot) ? "Main Menu/GAME " + std::to_string(slot) : "Main Menu/EMPTY");
}

void UIManager_MainMenu::OnClick_NewGameButton() {
    PlaySfx("PopUp");
    for (int32_t slot = 1; slot <= 3; ++slot) LabelSlot(slot);
    Show(newGameWindow, true);
    Show(newGameButton, false);
}

void UIManager_MainMenu::OnClick_BackButton() {
    PlaySfx("PopUp");
    Show(newGameWindow, false);
    Show(newGameButton, true);
}

void UIManager_MainMenu::OnClick_NewGame(int32_t slot) {
    PlaySfx("PopUp");
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->saveSlot = slot;
    if (!SlotIsSaved(slot)) {
        // LoadLevel picks the scene from this flag, so it has to be set first.
        levels->levelSelectScreen = true;
        LoadLevel(Meteor);
    } else {
        LoadGame(slot);
    }
}

void UIManager_MainMenu::LoadGame(int32_t slot) {
    PlaySfx("PopUp");
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->saveSlot = slot;
    const SaveAddress at{slot, 0};
    std::optional<Level_Enum> saved = SaveKeys::level.LoadIfPresent(at);
    // LoadGame can be called directly, so a slot without a saved level ends here and no scene is
    // loaded.
    if (!saved) return;
    levels->tutorialLevel = false;
    levels->challengeLevel = false;
    levels->levelSelectScreen = SaveKeys::levelSelect.Load(at);
    LoadLevel(*saved);
}

void UIManager_MainMenu::LoadLevel(Level_Enum level) {
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->currentLevel = level;
    SceneManager::LoadScene(levels->levelSelectScreen ? "LevelSelectScene" : "03_LoadingScene");
}

void UIManager_MainMenu::OnButtonDown_Slot(int32_t slot) {
    tempSlotToErase = slot;
    slotButtonDown = true;
}

void UIManager_MainMenu::OnButtonUp_Slot() {
    slotButtonDown = false;
    tempSlotToErase = 0;
    slotButtonDownTime = 0.0f;
}

// Sliding off counts as letting go, so the next hold starts from zero.
void UIManager_MainMenu::OnPointerExit_Slot() { OnButtonUp_Slot(); }

void UIManager_MainMenu::ShowNewGameWarning() {
    PlaySfx("PopUp");
    slotToErase = tempSlotToErase;
    Show(newGameWarningWindow, true);
    Show(newGameWindow, false);
}

void UIManager_MainMenu::OnClick_NewGameWarningCancel() {
    PlaySfx("PopUp");
    Show(newGameWarningWindow, false);
    Show(newGameWindow, true);
}

void UIManager_MainMenu::OnClick_NewGameWarningOK() {
    PlaySfx("PopUp");
    // The slot goes back to 0 after each OK, so another OK without a new warning erases nothing.
    if (slotToErase >= 1 && slotToErase <= 3) {
        // The slot's own files only: settings and the skin in the global file are shared by all slots.
        SaveAddress{slotToErase, 0}.DeleteFile(SaveFileKind::Slot);
        for (int32_t level = 0; level < _NUM_LEVELS; ++level)
            SaveAddress{slotToErase, level}.DeleteFile(SaveFileKind::Level);
        // The slot window is only relabelled when opened from the menu button, so the erased slot
        // gets its new label here before the window returns.
        LabelSlot(slotToErase);
    }
    slotToErase = 0;
    Show(newGameWarningWindow, false);
    Show(newGameWindow, true);
}

}  // namespace lodestar
