/*
 * Tests the main menu in two ways. GameMainMenu loads the real menu scene and presses its widgets
 * by path, while GameSlotErase builds a bare UIManager_MainMenu with just the windows and labels
 * it needs and calls its handlers directly, so that hold times can be counted in exact frames.
 * Saves and settings are prepared first, then the menu runs, and then the widgets, the
 * LevelManager, the recorded sounds and events, the log or the files on disk are checked. Erasing
 * a slot follows a fixed order: button down, time passing, warning window, then OK or Cancel.
 */
#include "SceneRoadFixture.h"
#include "game/MainMenuCharacterSkin.h"
#include "game/UIManager_Language.h"
#include "game/UIManager_MainMenu.h"
#include "game/UIManager_MainMenuPopUp.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LanguageChoice.h"
#include "platform/ui/Text.h"

#include <fstream>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty string, just as an empty file does, so use this on files known to exist.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real menu scene.
class GameMainMenu : public SceneRoad {
protected:
    // Loads the scene anew on each call, so the menu starts from whatever has been saved by then.
    // Pointers into the scene from an earlier call must be looked up again.
    UIManager_MainMenu* OpenMenu() {
        SceneManager::LoadScene("01_MenuScene");
        Frames(1);
        return Object::FindObjectOfType<UIManager_MainMenu>();
    }
    // Asks for the shown text and not the stored one, as a label can appear in another language
    // than it is written in. The widget and its Text must exist, since neither is checked.
    std::string SlotLabel(int slot) {
        return EventSystem::FindWidget("NewGameWindow/Slot" + std::to_string(slot) + "Button/Label")
            ->GetComponent<Text>()
            ->shownText();
    }
    // False for a missing widget as well as a hidden one, so a misspelt path passes an expected
    // false.
    bool Shown(const std::string& path) {
        GameObject* widget = EventSystem::FindWidget(path);
        return widget != nullptr && widget->activeInHierarchy();
    }
};

TEST_F(GameMainMenu, TheFirstLaunchIsRecordedOnceAndReported) {
    OpenMenu();
    EXPECT_TRUE(SaveKeys::LaunchedOnce.Load());
    OpenMenu();
    ASSERT_EQ(analytics->events.size(), 2u);
    for (const auto& e : analytics->events) EXPECT_EQ(e.name, "MainMenuSceneLoaded");
    // The first visit reports true although it also saves the flag, so the old value has to be
    // read before the new one is written.
    EXPECT_EQ(analytics->events[0].data, (AnalyticsData{{"firstTime", true}}));
    EXPECT_EQ(analytics->events[1].data, (AnalyticsData{{"firstTime", false}}));
}

TEST_F(GameMainMenu, SlotsAreLabelledByTheirLevelTag) {
    SaveSlot(1, Moon, false);
    // Other values without "level" leave a slot empty.
    SaveKeys::cash.Save(500, SaveAddress{2, 0});
    SaveSlot(3, Mars, true);
    OpenMenu();
    EXPECT_FALSE(Shown("NewGameWindow"));
    ASSERT_TRUE(Press("NewGameButton"));
    EXPECT_TRUE(Shown("NewGameWindow"));
    EXPECT_FALSE(Shown("NewGameButton"));
    EXPECT_EQ(SlotLabel(1), "GAME 1");
    EXPECT_EQ(SlotLabel(2), "EMPTY");
    EXPECT_EQ(SlotLabel(3), "GAME 3");
    ASSERT_TRUE(Press("NewGameWindow/BackButton"));
    EXPECT_FALSE(Shown("NewGameWindow"));
    EXPECT_TRUE(Shown("NewGameButton"));
    // Two for the whole visit: loading the menu, opening the window and going back must not add a
    // third.
    EXPECT_EQ(world.sounds().Count("PopUp"), 2);
}

TEST_F(GameMainMenu, AChosenSlotOpensTheLevelSelectOrTheWorldItWasSavedIn) {
    SaveSlot(2, Ice, true);
    SaveSlot(3, Moon, false);
    struct Case {
        int slot;
        std::string scene;
        Level_Enum world;
        bool levelSelect;
    };
    // Slot 1 has no save and begins at Meteor on the level select. Slots 2 and 3 bring back their
    // saved world, and the flag saved with it decides between the level select and the loading
    // scene.
    for (const Case& c : std::vector<Case>{{1, "LevelSelectScene", Meteor, true},
                                           {2, "LevelSelectScene", Ice, true},
                                           {3, "03_LoadingScene", Moon, false}}) {
        OpenMenu();
        LevelManager* levels = LevelManager::lm.get();
        ASSERT_NE(levels, nullptr);
        // The fields start with values the choice has to change: Cheese is no case's world and
        // levelSelectScreen is the opposite of what is expected, so a field left unwritten cannot
        // pass by luck.
        levels->tutorialLevel = true;
        levels->currentLevel = Cheese;
        levels->levelSelectScreen = !c.levelSelect;
        ASSERT_TRUE(Press("NewGameButton"));
        ASSERT_TRUE(Press("NewGameWindow/Slot" + std::to_string(c.slot) + "Button"));
        Frames(1);
        EXPECT_EQ(ActiveScene(), c.scene) << c.slot;
        EXPECT_EQ(levels->saveSlot, c.slot);
        EXPECT_EQ(levels->currentLevel, c.world) << c.slot;
        EXPECT_EQ(levels->levelSelectScreen, c.levelSelect) << c.slot;
        // A saved game is never the tutorial; a new one goes to the level select as it is.
        EXPECT_EQ(levels->tutorialLevel, c.slot == 1) << c.slot;
    }
}

// The hold on a slot button, in frames of exactly 0.25 s.
class GameSlotErase : public SceneRoad {
protected:
    void SetUp() override {
        SceneRoad::SetUp();
        // A scale of 15 turns a frame of 1/60 s into 0.25 s. A quarter is exact in binary, so
        // twelve frames add up to 3.0 with no rounding and the limit itself can be tested.
        world.engine.clock().timeScale = 0.25f * 60.0f;
        BuildScope build;
        GameObject* go = GameObject::Create("Menu");
        menu = go->AddComponent<UIManager_MainMenu>();
        window = GameObject::Create("NewGameWindow");
        warning = GameObject::Create("NewGameWarningWindow");
        // The warning starts hidden and the slot window shown, as they are when a player can hold
        // a slot button.
        warning->SetActive(false);
        menu->newGameWindow = window;
        menu->newGameWarningWindow = warning;
        Text* labels[3];
        // The loop variable is a reference to the pointer, so each new label is stored in the
        // array and not in a copy.
        for (Text*& label : labels) label = GameObject::Create("Label")->AddComponent<Text>();
        menu->newGameSlot1Text = labels[0];
        menu->newGameSlot2Text = labels[1];
        menu->newGameSlot3Text = labels[2];
    }
    // Holds slot's button for n frames.
    void Hold(int slot, int frames) {
        // The button is still down when this returns; a test that wants it released calls
        // OnButtonUp_Slot or OnPointerExit_Slot itself.
        menu->OnButtonDown_Slot(slot);
        Frames(frames);
    }

    UIManager_MainMenu* menu = nullptr;
    GameObject* window = nullptr;
    GameObject* warning = nullptr;
};

TEST_F(GameSlotErase, ExactlyThreeSecondsDoNothingTheNextFrameOffersTheErase) {
    SaveSlot(2, Star, false);
    Frames(1);
    // Twelve frames of 0.25 s make exactly 3.0 s, and the limit has to be passed, not just
    // reached. The thirteenth frame brings 3.25 s and opens the warning.
    Hold(2, 12);
    EXPECT_FLOAT_EQ(menu->slotButtonDownTime, 3.0f);
    EXPECT_FALSE(warning->activeSelf());
    Frames(1);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(menu->slotToErase, 2);
    // The hold ends when the warning opens, so no time goes on counting behind it.
    EXPECT_FALSE(menu->slotButtonDown);
    EXPECT_EQ(menu->slotButtonDownTime, 0.0f);
}

TEST_F(GameSlotErase, ReleasingOrSlidingOffEarlierStartsTheTimeAgain) {
    SaveSlot(1, Star, false);
    Frames(1);
    // Eleven frames are 2.75 s. If that time were kept, the next hold would pass the limit in its
    // second frame, at 3.25 s. The last hold of twelve frames reaches only 3.0 s when it starts
    // from zero, so it would show any time left over from the slide-off.
    Hold(1, 11);
    menu->OnButtonUp_Slot();
    Hold(1, 11);
    menu->OnPointerExit_Slot();
    EXPECT_EQ(menu->slotButtonDownTime, 0.0f);
    EXPECT_EQ(menu->tempSlotToErase, 0);
    Hold(1, 12);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(GameSlotErase, AnEmptySlotIsNeverOffered) {
    Frames(1);
    // Forty frames are 10 s, far beyond the limit, so the warning stays away because slot 3 has no
    // save and not for lack of time.
    Hold(3, 40);
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(GameSlotErase, OKErasesTheSlotTheWarningOpenedForAndOnlyItsFiles) {
    // All three slots get the same set of files, so an erase that reaches beyond slot 2 has
    // something to damage.
    for (int slot = 1; slot <= 3; ++slot) {
        SaveSlot(slot, Cheese, false);
        for (int level = 0; level < 6; ++level) SaveKeys::tutorialCleared.Save(true, SaveAddress{slot, level});
        for (int level = 0; level < 6; ++level) SaveKeys::playerO2Level.Save(1.0f, SaveAddress{slot, level});
    }
    SaveKeys::skin.Save(CharacterSkin_ENUM::Pirate);
    Frames(1);
    // One sample of each kind that must survive: the global file, another slot's own file and
    // another slot's level file.
    const std::string global = Bytes(dir.path() / "global.dat");
    const std::string slot1 = Bytes(dir.path() / "SG1.dat"), slot3L2 = Bytes(dir.path() / "SG3L2.dat");
    Hold(2, 13);
    ASSERT_TRUE(warning->activeSelf());
    // Lifting the finger, or sliding it off, once the warning is open changes nothing (D15).
    menu->OnButtonUp_Slot();
    menu->OnPointerExit_Slot();
    // A press on another slot behind the open warning must not move the target: OK still erases
    // slot 2, which was fixed when the warning opened.
    menu->OnButtonDown_Slot(3);
    menu->OnButtonUp_Slot();
    menu->OnClick_NewGameWarningOK();
    EXPECT_FALSE(fs::exists(dir.path() / "SG2.dat"));
    for (int level = 0; level < 6; ++level)
        EXPECT_FALSE(fs::exists(dir.path() / ("SG2L" + std::to_string(level) + ".dat")));
    EXPECT_EQ(Bytes(dir.path() / "global.dat"), global);
    EXPECT_EQ(Bytes(dir.path() / "SG1.dat"), slot1);
    EXPECT_EQ(Bytes(dir.path() / "SG3L2.dat"), slot3L2);
    // No frame runs between OK and this check, so the label has to change within the click itself.
    EXPECT_EQ(menu->newGameSlot2Text->text, "EMPTY");
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(GameSlotErase, CancelKeepsTheSlotAndOKIgnoresASlotOutsideOneToThree) {
    SaveSlot(1, Cheese, false);
    SaveSlot(4, Cheese, false);  // a stray file no slot button names
    Frames(1);
    Hold(1, 13);
    menu->OnClick_NewGameWarningCancel();
    EXPECT_TRUE(fs::exists(dir.path() / "SG1.dat"));
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(window->activeSelf());
    // Slot 4 has a save, so the hold does open the warning. The range 1 to 3 matters only at OK,
    // which then closes the warning and leaves SG4.dat in place.
    Hold(4, 13);
    ASSERT_TRUE(warning->activeSelf());
    menu->OnClick_NewGameWarningOK();
    EXPECT_TRUE(fs::exists(dir.path() / "SG4.dat"));
    EXPECT_TRUE(fs::exists(dir.path() / "SG1.dat"));
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(GameMainMenu, HoldingASavedSlotWithTheMouseOffersTheEraseAndTheReleaseStartsNothing) {
    SaveSlot(1, Star, false);
    OpenMenu();
    ASSERT_TRUE(Press("NewGameButton"));
    const Vector2 at = CentreOf("NewGameWindow/Slot1Button");
    world.input().InjectTouch(0, TouchPhase::Began, at);
    // At normal speed 3 * 60 frames are three seconds; the two extra ones carry the hold past the
    // limit, which is not enough when only reached.
    Frames(3 * 60 + 2);
    EXPECT_TRUE(Shown("NewGameWarningWindow"));
    world.input().InjectTouch(0, TouchPhase::Ended, at);
    // A lift over the button could count as a click and start the game, so two frames are given
    // for a scene change to show itself.
    Frames(2);
    EXPECT_EQ(ActiveScene(), "01_MenuScene");
    ASSERT_TRUE(Press("NewGameWarningWindow/OKButton"));
    EXPECT_FALSE(fs::exists(dir.path() / "SG1.dat"));
    EXPECT_EQ(SlotLabel(1), "EMPTY");
}

TEST_F(GameMainMenu, TheFlagShowsOnlyTheCurrentLanguageAndTheChoiceIsKeptAndShownAtOnce) {
    // The order matters: the loop leaves the menu open in Spanish, and the presses after it start
    // from the Spanish flag.
    for (Language start : {Language::English, Language::Spanish}) {
        Localization::SetLanguage(start);
        // Set up before the menu opens, because the language line is logged during the opening.
        LogCapture log;
        OpenMenu();
        EXPECT_TRUE(log.Contains("LANG: " + Localization::LanguageName(start)));
        for (Language l : Localization::Languages())
            EXPECT_EQ(Shown(Localization::LanguageName(l) + "Button"), l == start) << Localization::LanguageName(l);
    }
    ASSERT_TRUE(Press("SpanishButton"));
    EXPECT_TRUE(Shown("LanguageMenu"));
    ASSERT_TRUE(Press("LanguageMenu/French"));
    Frames(1);
    EXPECT_EQ(Localization::currentLanguage(), Language::French);
    EXPECT_EQ(EventSystem::FindWidget("NewGameButton/Label")->GetComponent<Text>()->shownText(), "JOUER");
    EXPECT_TRUE(Shown("LanguageMenu/French/Mark"));
    EXPECT_FALSE(Shown("LanguageMenu/Spanish/Mark"));
    // Drops what is held only in memory, so the next read shows that the choice was stored while
    // the language window was still open.
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("language", ""), "French");
    // The flag follows when the window closes.
    EXPECT_TRUE(Shown("SpanishButton"));
    // Begun only now, so it holds just what closing the window logs, which must be a single line.
    LogCapture log;
    ASSERT_TRUE(Press("LanguageMenu/BackButton"));
    EXPECT_FALSE(Shown("LanguageMenu"));
    EXPECT_TRUE(Shown("FrenchButton"));
    EXPECT_FALSE(Shown("SpanishButton"));
    EXPECT_EQ(log.Lines(LogLevel::Info), std::vector<std::string>{"LANG: French"});
}

TEST_F(GameMainMenu, QueuedMessagesShowOneAfterTheOther) {
    OpenMenu();
    auto* popUps = Singleton<UIManager_MainMenuPopUp>::Instance();
    ASSERT_NE(popUps, nullptr);
    // Forgets the sounds made so far, so that the final count of 2 stands for one sound per
    // message and none for the extra HidePopUp.
    world.sounds().Clear();
    // The first message shows at once, with no frame in between; the second waits until OK is
    // pressed on the first.
    popUps->AddToMessageQueue("first");
    popUps->AddToMessageQueue("second");
    EXPECT_TRUE(Shown("PopUpWindow"));
    EXPECT_EQ(popUps->popUpText->text, "first");
    ASSERT_TRUE(Press("PopUpWindow/OKButton"));
    EXPECT_TRUE(Shown("PopUpWindow"));
    EXPECT_EQ(popUps->popUpText->text, "second");
    ASSERT_TRUE(Press("PopUpWindow/OKButton"));
    EXPECT_FALSE(Shown("PopUpWindow"));
    EXPECT_FALSE(popUps->popupShowing);
    EXPECT_EQ(popUps->popUpText->text, "");
    popUps->HidePopUp();  // nothing showing: nothing happens
    EXPECT_EQ(world.sounds().Count("PopUp"), 2);
}

TEST_F(GameMainMenu, TheMenuMinerWearsTheSavedSkin) {
    OpenMenu();
    auto* skin = Object::FindObjectOfType<MainMenuCharacterSkin>();
    ASSERT_NE(skin, nullptr);
    // The lists are indexed by the skin's number, so all three need the same length, with one
    // entry for each skin.
    EXPECT_EQ(skin->characterSkins.size(), 7u);
    EXPECT_EQ(skin->characterSkinsBackpack.size(), 7u);
    EXPECT_EQ(skin->characterSkinAccessories.size(), 7u);
    EXPECT_EQ(skin->characterMesh->sprite.name, "miner/default/idle0");

    SaveKeys::skin.Save(CharacterSkin_ENUM::Ninja);
    skin = OpenMenu() != nullptr ? Object::FindObjectOfType<MainMenuCharacterSkin>() : nullptr;
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->characterMesh->sprite.name, "miner/ninja/idle0");
    EXPECT_EQ(skin->backpackMesh->sprite.name, "menu/backpack/ninja");

    // An accessory is shown with its skin; the others are left as they are.
    GameObject* hat = GameObject::Create("Hat");
    GameObject* other = GameObject::Create("Other");
    hat->SetActive(false);
    // Index 2 is Pirate. The hat starts switched off and has to come on, while the object at 3
    // starts on and must not be switched off.
    skin->characterSkinAccessories[2] = hat;
    skin->characterSkinAccessories[3] = other;
    skin->SetCharacterSkin(CharacterSkin_ENUM::Pirate);
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_TRUE(other->activeSelf());

    // A skin number out of range is damage: the scene's look stays.
    SaveStore::SaveEnum("global.dat?tag=skin", static_cast<CharacterSkin_ENUM>(9));
    // Counts the errors of this one opening. The number 9 lies past the last index, 6, and must
    // give one error and the default look, not the ninja saved before.
    LogCapture log;
    skin = OpenMenu() != nullptr ? Object::FindObjectOfType<MainMenuCharacterSkin>() : nullptr;
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->characterMesh->sprite.name, "miner/default/idle0");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lodestar
