/*
 * Drives the level-select screen through scene loads, injected touches and button presses, then
 * checks what the player would meet: which worlds are open, which popup shows and which scene
 * comes next. The tests write save flags, and often fields of the LevelManager, before they load
 * the scene, because what the scene makes of them on entry is what they check. Frames are stepped
 * by hand between an input and its check, so the frame counts are part of each test. The plain
 * SceneRoad tests at either end need no level-select scene: one asks the unlock rule directly, the
 * other builds a level's sky by hand.
 */
#include "SceneRoadFixture.h"
#include "game/CameraLevelSelect.h"
#include "game/CameraSkyBoxSelector.h"
#include "game/LevelSelectCollider.h"
#include "game/UIManager_LevelSelect.h"
#include "mine/MineManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "scenes/LevelSceneSky.h"

#include <set>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// The world is already part of the key, so the address keeps 0 as its second value and all flags
// of a slot land in that slot's own file. Clear({0, 1, 2}, 2) marks three worlds in slot 2 and
// leaves slot 1 as it was.
void Clear(std::initializer_list<int> worlds, int32_t slot = 1) {
    for (int world : worlds) SaveKeys::LevelCleared(world).Save(true, SaveAddress{slot, 0});
}

TEST_F(SceneRoad, WorldsOpenInOrderOfTheClearedWorldsBeforeThem) {
    Levels(1);
    struct Case {
        std::set<int> cleared;
        std::set<int> open;
    };
    // World 0 is open with nothing cleared, and each further world needs all those before it. With
    // 0, 1, 3, 4 and 5 cleared, world 2 opens because 0 and 1 are done, but 3, 4 and 5 stay shut
    // until 2 is cleared.
    const std::vector<Case> cases = {
        {{}, {0}},
        {{0}, {0, 1}},
        {{0, 1}, {0, 1, 2}},
        // A later world's flag does not open what lies behind a gap.
        {{0, 1, 3, 4, 5}, {0, 1, 2}},
        {{1, 2, 3, 4, 5}, {0}},
        {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        fs::remove(dir.path() / "SG1.dat");
        for (int world = 0; world < 6; ++world)
            SaveKeys::LevelCleared(world).Save(c.cleared.count(world) > 0, SaveAddress{1, 0});
        std::set<int> open;
        // The range runs past both ends of the six worlds, so a number outside 0 to 5 must answer
        // as locked: with worlds 0 to 4 cleared the set ends at 5, and -1, 6 and 7 must be missing
        // from it.
        for (int world = -1; world <= 7; ++world)
            if (LevelSelectCollider::IsLevelUnlocked(world)) open.insert(world);
        EXPECT_EQ(open, c.open) << c.cleared.size();
    }
    // Another slot's progress opens nothing here.
    fs::remove(dir.path() / "SG1.dat");
    Clear({0, 1, 2}, 2);
    EXPECT_FALSE(LevelSelectCollider::IsLevelUnlocked(1));
}

// The real level-select scene, entered with slot 1 chosen.
class GameLevelSelect : public SceneRoad {
protected:
    // Used both before and after scene changes, so the tests rely on this manager living through a
    // load.
    LevelManager* levels = nullptr;
    void SetUp() override {
        SceneRoad::SetUp();
        levels = Levels(1);
        Frames(1);
    }
    // Save keys and LevelManager fields have to be set before this call, since the scene reads
    // them as it starts. It has run two frames when this returns.
    void Enter() {
        SceneManager::LoadScene("LevelSelectScene");
        Frames(2);
    }
    // Looked up afresh on each call, because Enter loads the scene again and a pointer from an
    // earlier visit must not be kept.
    CameraLevelSelect* Camera() { return Object::FindObjectOfType<CameraLevelSelect>(); }
    UIManager_LevelSelect* Screen() { return Object::FindObjectOfType<UIManager_LevelSelect>(); }
    // A missing widget counts as hidden, so an expected false does not prove that the path exists;
    // only an expected true does.
    bool Shown(const std::string& path) {
        GameObject* widget = EventSystem::FindWidget(path);
        return widget != nullptr && widget->activeInHierarchy();
    }
    // The lookup is used unchecked, so ask only for a world whose menu is in the scene.
    Button* MineButton(const std::string& world) {
        return EventSystem::FindWidget(world + "Menu/MineButton")->GetComponent<Button>();
    }
    // Sends one touch from press to lift and runs a frame after each event, so the camera meets
    // every step. The moves are evenly spaced and the last lands on the end point: x 700 to 900 in
    // 4 steps gives 750, 800, 850 and 900. With 0 steps only the press and the lift are sent.
    void Drag(Vector2 from, Vector2 to, int steps) {
        world.input().InjectTouch(0, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Both counts are integers; without the cast the fraction would be 0 until the last
            // step and the whole path would come as one jump.
            world.input().InjectTouch(0, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        world.input().InjectTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
};

TEST_F(GameLevelSelect, ANewSlotIsOfferedTheTutorialAndNoWorldUntilItIsAnswered) {
    Enter();
    EXPECT_TRUE(Shown("TutorialPopUp"));
    EXPECT_FALSE(Shown("TutorialButton"));
    EXPECT_FALSE(Camera()->SwipeEnabled);
    // Thirty frames, against the two that are enough once swiping is on, so a menu that merely
    // appears late would be caught too.
    Frames(30);
    // No marker is centred while swiping is off, so no mine button is there to press.
    EXPECT_FALSE(Shown("MeteorMenu"));
    EXPECT_FALSE(Press("MeteorMenu/MineButton"));
    EXPECT_EQ(ActiveScene(), "LevelSelectScene");

    ASSERT_TRUE(Press("TutorialPopUp/NoButton"));
    EXPECT_TRUE(SaveKeys::tutorialOffered.Load());
    EXPECT_FALSE(Shown("TutorialPopUp"));
    EXPECT_TRUE(Shown("TutorialButton"));
    EXPECT_TRUE(Camera()->SwipeEnabled);
    Frames(2);
    EXPECT_TRUE(Shown("MeteorMenu"));
    EXPECT_TRUE(MineButton("Meteor")->interactable);
    EXPECT_FALSE(Shown("MeteorMenu/MineButton/LockImage"));
    ASSERT_TRUE(Press("MeteorMenu/MineButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "03_LoadingScene");
    EXPECT_EQ(levels->currentLevel, Meteor);
    EXPECT_FALSE(levels->levelSelectScreen);
    EXPECT_FALSE(levels->tutorialLevel);

    // Offered once: the next visit shows no offer.
    Enter();
    EXPECT_FALSE(Shown("TutorialPopUp"));
    EXPECT_TRUE(Shown("TutorialButton"));
    EXPECT_TRUE(Camera()->SwipeEnabled);
}

TEST_F(GameLevelSelect, TakingTheTutorialPlaysMarsAsTheTutorial) {
    LogCapture quiet;  // the loading scene's mine has things to say
    // Switched on beforehand, so the check below shows that taking the tutorial switches it off.
    levels->challengeLevel = true;
    Enter();
    ASSERT_TRUE(Press("TutorialPopUp/YesButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "03_LoadingScene");
    EXPECT_EQ(levels->currentLevel, Mars);
    EXPECT_TRUE(levels->tutorialLevel);
    EXPECT_FALSE(levels->challengeLevel);
    EXPECT_TRUE(SaveKeys::tutorialOffered.Load());
}

TEST_F(GameLevelSelect, ClosedWorldsAreLockedAndClearedOnesFlagged) {
    SaveKeys::tutorialOffered.Save(true);
    Clear({0});
    levels->currentLevel = Star;
    Enter();
    // The worlds stand 5 apart, so x 10 is index 2, Star. With only world 0 cleared, worlds 0 and
    // 1 are open and Star is the first closed one.
    EXPECT_FLOAT_EQ(Camera()->transform()->position().x, 10.0f);  // over the world chosen last
    Frames(2);
    EXPECT_TRUE(Shown("StarMenu"));
    EXPECT_FALSE(MineButton("Star")->interactable);
    EXPECT_TRUE(Shown("StarMenu/MineButton/LockImage"));
    // The result of the press is not checked: whether or not a locked button accepts it, the scene
    // must stay the same.
    Press("StarMenu/MineButton");
    EXPECT_EQ(ActiveScene(), "LevelSelectScene");
    EXPECT_TRUE(Shown("MeteorMarker/Planet/Flag"));
    EXPECT_FALSE(Shown("MoonMarker/Planet/Flag"));
    EXPECT_FALSE(Shown("StarMarker/Planet/Flag"));
}

TEST_F(GameLevelSelect, WithEveryWorldClearedAChosenWorldAsksAndNewDeletesOnlyItsLevelFile) {
    SaveKeys::tutorialOffered.Save(true);
    Clear({0, 1, 2, 3, 4, 5});
    // Gives each world a level file of its own, so that the deletion of SG1L3.dat can be told from
    // a deletion of all of them.
    for (int world = 0; world < 6; ++world) SaveKeys::playerO2Level.Save(1.0f, SaveAddress{1, world});
    levels->currentLevel = Ice;
    Enter();
    EXPECT_TRUE(Screen()->allClear);
    Frames(2);
    ASSERT_TRUE(Press("IceMenu/MineButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "LevelSelectScene");
    EXPECT_TRUE(Shown("NewMinePopUp"));
    EXPECT_FALSE(Camera()->SwipeEnabled);
    ASSERT_TRUE(Press("NewMinePopUp/CloseButton"));
    EXPECT_FALSE(Shown("NewMinePopUp"));
    EXPECT_TRUE(Camera()->SwipeEnabled);

    Frames(2);
    ASSERT_TRUE(Press("IceMenu/MineButton"));
    ASSERT_TRUE(Press("NewMinePopUp/NewButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "03_LoadingScene");
    EXPECT_FALSE(fs::exists(dir.path() / "SG1L3.dat"));
    for (int world : {0, 1, 2, 4, 5}) EXPECT_TRUE(fs::exists(dir.path() / ("SG1L" + std::to_string(world) + ".dat")));
    // Mars is index 5 and needs worlds 0 to 4, Ice among them, so it stays open only if Ice's
    // cleared flag outlives its level file.
    EXPECT_TRUE(LevelSelectCollider::IsLevelUnlocked(Mars));  // the slot keeps its progress

    Enter();
    Frames(2);
    ASSERT_TRUE(Press("IceMenu/MineButton"));
    ASSERT_TRUE(Press("NewMinePopUp/ContinueButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "03_LoadingScene");
    EXPECT_TRUE(fs::exists(dir.path() / "SG1L0.dat"));
}

TEST_F(GameLevelSelect, TheCameraStaysOnTheRowAndSettlesOnAWorldAfterItsInertia) {
    SaveKeys::tutorialOffered.Save(true);
    Enter();
    CameraLevelSelect* camera = Camera();
    Transform* t = camera->transform();
    // Far past either end, up and down too: x stays within the row, y at 0.
    for (auto [from, to] : std::vector<std::pair<Vector2, Vector2>>{
             {{1200, 100}, {0, 700}}, {{0, 600}, {1280, 0}}, {{1200, 360}, {0, 360}}, {{1200, 360}, {0, 360}}}) {
        // Drag is not used here because the bounds must hold after every single move. The first,
        // third and fourth drags go left and push x up towards 25; the second goes right and
        // pushes it back down.
        world.input().InjectTouch(0, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            world.input().InjectTouch(0, TouchPhase::Moved, from + (to - from) * (i / 10.0f));
            Frames(1);
            EXPECT_GE(t->position().x, 0.0f);
            EXPECT_LE(t->position().x, 25.0f);
            // Compared exactly: the 600 pixels of vertical travel in the first drag must not reach
            // y at all.
            EXPECT_EQ(t->position().y, 0.0f);
        }
        world.input().InjectTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
    Frames(120);
    EXPECT_FLOAT_EQ(camera->xBoundUpper, 25.0f);  // six worlds: Mars can be centred
    EXPECT_NEAR(t->position().x, 25.0f, 0.01f);
    EXPECT_TRUE(Shown("MarsMenu"));

    // A short flick carries on after the release, then eases onto the nearest world.
    Drag(Vector2(700, 360), Vector2(900, 360), 4);
    // Read after Drag has already run a frame with the finger lifted, so the change in the next
    // frame comes from inertia and not from the touch.
    const float released = t->position().x;
    Frames(1);
    EXPECT_TRUE(camera->_underInertia);
    EXPECT_LT(t->position().x, released);
    Frames(120);
    EXPECT_FALSE(camera->_underInertia);
    const float settled = t->position().x;
    // A settled x divided by 5 must be a whole number: 20 gives 4 and passes, 18 gives 3.6 and
    // fails. The check below 25 then shows that the flick really left Mars.
    EXPECT_NEAR(settled / 5.0f, std::round(settled / 5.0f), 0.01f);
    EXPECT_LT(settled, 25.0f);
}

TEST_F(GameLevelSelect, APointerHeldStillKeepsTheCameraOffTheMarkerUntilItLifts) {
    SaveKeys::tutorialOffered.Save(true);
    Enter();
    CameraLevelSelect* camera = Camera();
    Transform* t = camera->transform();
    world.input().InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        world.input().InjectTouch(0, TouchPhase::Moved, Vector2(640 - 10 * i, 360));
        Frames(1);
    }
    // Has to end nearer to Meteor at 0 than to the next world at 5, or the easing at the end would
    // settle elsewhere.
    const float dragged = t->position().x;
    ASSERT_GT(dragged, 0.5f);
    for (int i = 0; i < 60; ++i) {
        world.input().InjectTouch(0, TouchPhase::Stationary, Vector2(580, 360));
        Frames(1);
    }
    EXPECT_EQ(camera->target, nullptr);
    EXPECT_FLOAT_EQ(t->position().x, dragged);
    // Lifted without movement: no inertia to spend, then it eases back onto Meteor.
    world.input().InjectTouch(0, TouchPhase::Ended, Vector2(580, 360));
    Frames(120);
    EXPECT_NEAR(t->position().x, 0.0f, 0.01f);
    EXPECT_TRUE(Shown("MeteorMenu"));
}

TEST_F(GameLevelSelect, BackGoesToTheMenuAndTheTutorialStartsTheCameraAtMeteor) {
    SaveKeys::tutorialOffered.Save(true);
    levels->currentLevel = Mars;
    // The tutorial has to win over the stored world: Mars alone would put the camera at 25, not at
    // 0.
    levels->tutorialLevel = true;
    Enter();
    EXPECT_FLOAT_EQ(Camera()->transform()->position().x, 0.0f);
    ASSERT_TRUE(Press("BackButton"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "01_MenuScene");
}

TEST_F(SceneRoad, TheLevelsSkyIsThePlayedWorldsWithItsPlanetOverTheStart) {
    for (Level_Enum played : {Ice, Mars}) {
        LevelManager* levels = Levels(1);
        levels->currentLevel = played;
        MineManager* mine = nullptr;
        CameraSkyBoxSelector* sky = nullptr;
        {
            BuildScope build;
            mine = GameObject::Create("MineManager")->AddComponent<MineManager>();
            mine->startPoint = Vector3(42.5f, -3.0f, 0.0f);
            sky = LevelSceneSky::AddTo(GameObject::Create("Main Camera"));
        }
        // Taken before the first frame, to show that the decor follows the start point in x only
        // and ignores its y of -3.
        const float decorY = sky->skyDecor->transform()->position().y;
        Frames(1);
        EXPECT_EQ(RenderSettings::skybox().name, Level_EnumName(played) == "Ice" ? "ice/skybox" : "mars/skybox");
        ASSERT_EQ(sky->skyboxMats.size(), 6u);
        ASSERT_EQ(sky->bkgPlanets.size(), 6u);
        // Exactly one planet is on, the one whose index is the played world: for Ice that is index
        // 3, and the other five are off.
        for (int world = 0; world < 6; ++world)
            EXPECT_EQ(sky->bkgPlanets[world]->activeSelf(), world == played) << world;
        EXPECT_FLOAT_EQ(sky->skyDecor->transform()->position().x, 42.5f);
        EXPECT_FLOAT_EQ(sky->skyDecor->transform()->position().y, decorY);
        // The next round builds its own manager, mine and sky, so this round's objects are
        // destroyed, decor included, and given a frame to go.
        Object::Destroy(levels->gameObject());
        Object::Destroy(mine->gameObject());
        Object::Destroy(sky->gameObject());
        Object::Destroy(sky->skyDecor.get());
        Frames(1);
    }
}

}  // namespace
}  // namespace lodestar
