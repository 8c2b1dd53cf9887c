/*
 * Handles the level select by filling in the shared LevelManager and then loading the next scene.
 * Start works out allClear from the save, and ChooseWorld uses it to choose between loading at
 * once and opening the new-mine pop-up. That pop-up's New and Continue handlers rely on the world
 * ChooseWorld has already stored. Swiping is off while a pop-up is open and comes back when it is
 * closed.
 */
#include "game/UIManager_LevelSelect.h"

#include "game/CameraLevelSelect.h"
#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "player/PlaySfx.h"

namespace lodestar {

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void UIManager_LevelSelect::Start() {
    allClear = true;
    // One uncleared world settles it: allClear stays false and && skips the remaining loads.
    for (int world = 0; world < _NUM_LEVELS; ++world) allClear = allClear && SaveKeys::LevelCleared(world).Load();
    // Showing the offer does not save the flag; the two tutorial handlers do, so an offer left
    // unanswered appears again on the next visit.
    if (!SaveKeys::tutorialOffered.Load()) {
        SetSwipe(false);
        Show(tutorialPopUp, true);
        Show(tutorialButton, false);
    }
}

void UIManager_LevelSelect::SetSwipe(bool on) {
    if (camLevelSel) camLevelSel->SwipeEnabled = on;
}

void UIManager_LevelSelect::ChooseWorld(Level_Enum world) {
    PlaySfx("PopUp");
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->levelSelectScreen = false;
    // Set before the pop-up can open, because its handlers load the scene without being told the
    // world.
    levels->currentLevel = world;
    levels->tutorialLevel = false;
    levels->challengeLevel = false;
    if (allClear) {
        PlaySfx("PopUp");
        Show(newMinePopUp, true);
        SetSwipe(false);
    } else {
        SceneManager::LoadScene(kLoadingScene);
    }
}

void UIManager_LevelSelect::OnClick_TutorialButton() {
    PlaySfx("PopUp");
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->levelSelectScreen = false;
    levels->currentLevel = Mars;
    levels->tutorialLevel = true;
    levels->challengeLevel = false;
    SaveKeys::tutorialOffered.Save(true);
    SceneManager::LoadScene(kLoadingScene);
}

void UIManager_LevelSelect::OnClick_TutorialPopUp_NO() {
    PlaySfx("PopUp");
    SaveKeys::tutorialOffered.Save(true);
    Show(tutorialPopUp, false);
    SetSwipe(true);
    Show(tutorialButton, true);
}

void UIManager_LevelSelect::OnClick_NewMinePopUp_New() {
    PlaySfx("PopUp");
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    levels->levelSelectScreen = false;
    // Only this world's mine and the player's place in it start anew; the slot keeps the rest.
    SaveAddress::Current().DeleteFile(SaveFileKind::Level);
    SceneManager::LoadScene(kLoadingScene);
}

void UIManager_LevelSelect::OnClick_NewMinePopUp_Continue() {
    PlaySfx("PopUp");
    if (LevelManager* levels = Singleton<LevelManager>::Instance()) levels->levelSelectScreen = false;
    SceneManager::LoadScene(kLoadingScene);
}

void UIManager_LevelSelect::OnClick_NewMinePopUp_Close() {
    PlaySfx("PopUp");
    Show(newMinePopUp, false);
    SetSwipe(true);
}

void UIManager_LevelSelect::OnClick_BackButton() {
    PlaySfx("PopUp");
    SceneManager::LoadScene("01_MenuScene");
}

}  // namespace lodestar
