/*
 * Steps the intro and the loading screen frame by frame and checks when they change scene, how
 * often they start a load and what they show meanwhile. GameIntro plays the intro with an optional
 * tap and gathers the times in an Outcome, which its tests compare. GameLoadingScene puts the
 * loading controller beside a mine that is not ready; a test then sets MapLoaded to let it go on.
 * Times are game time, with tolerances given in frames.
 */
#include "SceneRoadFixture.h"
#include "game/LoadingSceneManager.h"
#include "game/UIIntroScene.h"
#include "mine/MineManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/SplashScreen.h"
#include "platform/ui/Text.h"

#include <optional>

namespace lodestar {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real intro scene, run until the menu is active.
class GameIntro : public SceneRoad {
protected:
    // A time of -1 means that the event was not seen during the run.
    struct Outcome {
        float splashEnded = -1.0f;
        float menuShown = -1.0f;
        int loadsStarted = 0;
    };
    // tapAt: seconds of game time at which a tap goes down (it lifts a frame later).
    Outcome Run(std::optional<float> tapAt) {
        LogCapture log;
        Outcome out;
        SceneManager::LoadScene("00_IntroScene");
        bool tapped = false;
        // The limit of 600 frames, ten seconds at 60 a second, ends the run if the menu does not
        // come. The loop counts on the intro being active as soon as LoadScene returns.
        for (int frame = 0; frame < 600 && ActiveScene() == "00_IntroScene"; ++frame) {
            if (tapAt && !tapped && Time::time() >= *tapAt) {
                world.Tap(Vector2(640, 360));
                tapped = true;
            } else {
                Frames(1);
            }
            // The check for a negative value keeps the first time the splash is seen finished;
            // later frames do not overwrite it.
            if (out.splashEnded < 0.0f && SplashScreen::isFinished()) out.splashEnded = Time::time();
        }
        if (ActiveScene() == "01_MenuScene") out.menuShown = Time::time();
        for (const LogEntry& e : log.entries())
            out.loadsStarted += e.text == "Asynchronous load of 01_MenuScene started";
        return out;
    }
};

TEST_F(GameIntro, WithoutATapTheMenuComesThreeSecondsAfterTheSplash) {
    // Without a tap: never before 3 s after the splash's end, and in the first frames after it.
    Outcome waited = Run(std::nullopt);
    // This rules out the -1 of a splash that did not end, which would spoil the differences below.
    // Those allow 2.983 to 3.05 seconds.
    ASSERT_GT(waited.splashEnded, 1.0f);
    EXPECT_GE(waited.menuShown - waited.splashEnded, 3.0f - kFrame);
    EXPECT_LE(waited.menuShown - waited.splashEnded, 3.0f + 3 * kFrame);
    EXPECT_EQ(waited.loadsStarted, 1);
}

TEST_F(GameIntro, ATapDuringTheSplashIsTheCardsAndChangesNothing) {
    // The splash lasts more than a second, so a tap at 0.5 lands on it. The full three seconds
    // must still follow.
    Outcome early = Run(0.5f);
    EXPECT_GE(early.menuShown - early.splashEnded, 3.0f - kFrame);
    EXPECT_EQ(early.loadsStarted, 1);
}

TEST_F(GameIntro, ATapBeforeTheMenuIsLoadedIsRememberedAndSwitchesOnceItIs) {
    // No splash card here, so the load starts in the first frame.
    LogCapture quiet;
    auto* intro = GameObject::Create("UIIntroScene")->AddComponent<UIIntroScene>();
    Frames(1);
    ASSERT_NE(intro->async, nullptr);
    EXPECT_FALSE(intro->levelLoaded);
    // The tap falls between the start of the load and its end. The next frame notices that the
    // menu is loaded, and the one after that makes it active, so the tap must be kept across both.
    intro->OnScreenTap();
    Frames(1);
    EXPECT_TRUE(intro->levelLoaded);
    EXPECT_EQ(ActiveScene(), "Untitled");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "01_MenuScene");
}

TEST_F(GameIntro, ATapWhileWaitingSwitchesWithinTwoFrames) {
    Outcome tapped = Run(2.5f);
    EXPECT_LE(tapped.menuShown, 2.5f + 3 * kFrame);
    // Without the tap the menu would need three seconds after the splash, so a shorter wait shows
    // that the tap caused the switch. The bound above is 2.5 + 3/60 = 2.55 seconds.
    EXPECT_LT(tapped.menuShown - tapped.splashEnded, 3.0f);
    EXPECT_EQ(tapped.loadsStarted, 1);
}

// The loading controller over a mine that is not ready yet, with a stand-in level scene.
class GameLoadingScene : public SceneRoad {
protected:
    static constexpr const char* kLevel = "LoadingTestLevel";
    // Static, so the scene builder below can count without capturing the fixture. It outlives a
    // single test, which is why SetUp sets it back to 0.
    static inline int levelBuilds = 0;

    void SetUp() override {
        SceneRoad::SetUp();
        levelBuilds = 0;
        SceneManager::RegisterScene(kLevel, [](Scene&) {
            ++levelBuilds;
            GameObject::Create("LevelThing");
        });
        // The scope stays open until SetUp returns, so the level's name and the text are in place
        // before it closes.
        BuildScope build;
        mine = GameObject::Create("MineManager")->AddComponent<MineManager>();
        GameObject* screen = GameObject::Create("LoadingScreen");
        manager = screen->AddComponent<LoadingSceneManager>();
        manager->levelScene = kLevel;
        text = GameObject::Create("LoadingText")->AddComponent<Text>();
        text->text = "waiting";
        manager->loadingText = text;
    }

    MineManager* mine = nullptr;
    LoadingSceneManager* manager = nullptr;
    Text* text = nullptr;
};

TEST_F(GameLoadingScene, ProgressTextIsTruncatedInFloatArithmetic) {
    // 0.29f * 100 is 29 exactly in float (28.99... in double); 0.9f * 100 is 90.
    EXPECT_EQ(LoadingSceneManager::ProgressText(0.29f), "LOADING... 29%");
    EXPECT_EQ(LoadingSceneManager::ProgressText(0.9f), "LOADING... 90%");
    EXPECT_EQ(LoadingSceneManager::ProgressText(0.0f), "LOADING... 0%");
    EXPECT_EQ(LoadingSceneManager::ProgressText(1.0f), "LOADING... 100%");
    // Rounding would show 100% here, before the load is complete.
    EXPECT_EQ(LoadingSceneManager::ProgressText(0.999f), "LOADING... 99%");
}

TEST_F(GameLoadingScene, TheLevelIsAddedOnceWhenTheMineIsReadyAndTheScreenGoesAfterATenthOfASecond) {
    LogCapture log;
    // MapLoaded is still false, so no amount of waiting may start the load or touch the text.
    Frames(5);
    EXPECT_FALSE(manager->loading);
    EXPECT_EQ(text->text, "waiting");
    EXPECT_EQ(levelBuilds, 0);

    mine->MapLoaded = true;
    Frames(1);
    // The progress replaces "GENERATING MINE..." in the frame the load starts.
    EXPECT_TRUE(manager->loading);
    EXPECT_EQ(text->text, "LOADING... 0%");
    Frames(1);
    // Progress stands at 90% for a frame before the level is built; 100% appears together with the
    // built scene.
    EXPECT_EQ(text->text, "LOADING... 90%");
    EXPECT_TRUE(log.Contains("Loading: 90%"));
    Frames(2);
    EXPECT_EQ(levelBuilds, 1);
    EXPECT_EQ(text->text, "LOADING... 100%");
    ASSERT_NE(SceneManager::GetSceneByName(kLevel), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);  // added on top: the mine's scene stays

    const float done = Time::time();
    // The reference turns false when the screen is destroyed, while the plain pointer `manager`
    // would be left dangling. The loop gives up after one second.
    Ref<LoadingSceneManager> screen(manager);
    while (screen && Time::time() < done + 1.0f) Frames(1);
    EXPECT_FALSE(screen);
    // With two frames of tolerance the screen must go between about 0.067 and 0.133 seconds after
    // the load.
    EXPECT_NEAR(Time::time() - done, 0.1f, 2 * kFrame);
    // Half a second more would reveal a second build or a mine removed along with the screen.
    Frames(30);
    EXPECT_EQ(levelBuilds, 1);
    EXPECT_NE(Object::FindObjectOfType<MineManager>(), nullptr);
    int complete = 0;
    for (const LogEntry& e : log.entries()) complete += e.text == "Loading complete";
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(log.Contains("Total Mine Gen Time: "));
}

TEST_F(GameLoadingScene, AMissingLevelSceneFailsClearlyOnceInsteadOfWaiting) {
    // The name can still be changed after SetUp because the controller does not load before
    // MapLoaded is set.
    manager->levelScene = "NoSuchLevelScene";
    LogCapture log;
    mine->MapLoaded = true;
    // Sixty frames give a repeated attempt time to show: the exact list below allows one error
    // line, not one a frame.
    Frames(60);
    EXPECT_EQ(
        log.Lines(LogLevel::Error),
        std::vector<std::string>{"Loading: there is no scene \"NoSuchLevelScene\" to load, so the level cannot start"});
    EXPECT_EQ(text->text, "THE LEVEL CANNOT BE LOADED");
    EXPECT_EQ(manager->async, nullptr);
    EXPECT_TRUE(manager->alive());
}

}  // namespace
}  // namespace lodestar
