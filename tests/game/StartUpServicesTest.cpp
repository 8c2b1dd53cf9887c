/*
 * Checks what runs at start-up: a frame-rate watchdog that lowers the screen size, and the ad and
 * push services, which must start only once although several scenes hold them. The watchdog tests
 * set exact frame lengths through the clock's time scale, then read the counters and the screen
 * size when a window closes. The service tests point the paths at a temporary folder, write the
 * settings and only then build an engine, so that the services find those settings when the scenes
 * bring them up.
 */
#include "game/AdsInitializer.h"
#include "game/PushManager.h"
#include "game/ScreenResUpdate.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/Screen.h"
#include "platform/services/LocalPush.h"
#include "platform/services/LocalRewardedAds.h"
#include "platform/services/Settings.h"
#include "scenes/StartUpServices.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lodestar {
namespace {

// The watchdog on a 1080 x 1920 screen, stepped by frames whose lengths are exact binary fractions, so
// a window's time is exactly what the test says.
class GameScreenResUpdate : public ::testing::Test {
protected:
    // A power of two, as are the divisors of the other frame lengths, so the times add up without
    // rounding and can be compared with EXPECT_EQ.
    static constexpr float kBaseStep = 1.0f / 16.0f;

    void SetUp() override {
        PresentationOptions options;
        // No real drawing is needed, only a screen size. 1080 x 1920 is the start that the
        // watchdog's three quarters refer to: 810 x 1440.
        options.nullRenderer = true;
        options.width = 1080;
        options.height = 1920;
        PresentationSystems::AddTo(engine, options);
        watchdog = GameObject::Create("ScreenResUpdate")->AddComponent<ScreenResUpdate>();
    }
    // One frame of dt seconds (a multiple of 1/2048 up to 1/16).
    void Frame(float dt) {
        // The engine's own step is fixed, so the length is set by scaling it: a frame of 1/32 s is
        // a scale of 0.5.
        engine.clock().timeScale = dt / kBaseStep;
        engine.Step();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    Engine engine{EngineConfig{true, kBaseStep}};
    ScreenResUpdate* watchdog = nullptr;
};

TEST_F(GameScreenResUpdate, ExactlyTwentyFramesASecondKeepsTheSize) {
    // 12 frames of 1/16 s and 8 of 1/32 s: 20 frames in exactly one second.
    Frames(12, 1.0f / 16.0f);
    Frames(8, 1.0f / 32.0f);
    EXPECT_EQ(watchdog->m_frameCounter, 20);
    EXPECT_EQ(watchdog->m_timeCounter, 1.0f);
    Frame(1.0f / 16.0f);  // closes the window and counts in neither
    // 20 frames over 1.0 s. The limit itself is not too slow, so the screen keeps its size.
    EXPECT_EQ(watchdog->m_lastFramerate, 20.0f);
    EXPECT_EQ(watchdog->m_frameCounter, 0);
    EXPECT_EQ(watchdog->m_timeCounter, 0.0f);
    // The lower size is already worked out, 1080 * 3/4 = 810 and 1920 * 3/4 = 1440, although the
    // screen has not been set to it.
    EXPECT_EQ(watchdog->new_width, 810);
    EXPECT_EQ(watchdog->new_height, 1440);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST_F(GameScreenResUpdate, JustBelowTwentyLowersTheSizeToThreeQuarters) {
    // 20 frames in 1 + 1/2048 seconds: 19.990 frames a second.
    Frames(12, 1.0f / 16.0f);
    Frames(7, 1.0f / 32.0f);
    // One 2048th longer than the 1/32 s frame it replaces: 1536/2048 + 448/2048 + 65/2048 =
    // 2049/2048 s for the 20 frames.
    Frame(65.0f / 2048.0f);
    Frame(1.0f / 16.0f);
    EXPECT_NEAR(watchdog->m_lastFramerate, 19.99f, 0.001f);
    EXPECT_LT(watchdog->m_lastFramerate, 20.0f);
    EXPECT_EQ(Screen::width(), 810);
    EXPECT_EQ(Screen::height(), 1440);
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(GameScreenResUpdate, SlowWindowsNeverGoBelowThreeQuartersOfTheStart) {
    // 16 frames a second, five windows over.
    for (int window = 0; window < 5; ++window) {
        // Sixteen frames fill exactly one second; the seventeenth closes the window and is not
        // counted, so each round starts from zero again.
        Frames(16, 1.0f / 16.0f);
        Frame(1.0f / 16.0f);
        EXPECT_EQ(watchdog->m_lastFramerate, 16.0f);
        // Three quarters of the starting width each time, not of the current one, which would give
        // 607.5 in the second window.
        EXPECT_EQ(Screen::width(), 810) << window;
        EXPECT_EQ(Screen::height(), 1440) << window;
    }
    // Fast windows afterwards leave it as it is.
    Frames(70, 1.0f / 64.0f);
    // 64 frames fill the second, the 65th closes the window at 64 / 1.0, and the last five already
    // belong to the next one.
    EXPECT_EQ(watchdog->m_lastFramerate, 64.0f);
    EXPECT_EQ(Screen::width(), 810);
}

// Start-up services in a temporary config folder, with the local services.
class GameStartUpServices : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("lodestar-startup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Paths::SetConfigDir(dir);
        Paths::SetDataDir(dir);
        // Comes after the folder change, so that values read earlier do not carry over into the
        // test.
        Settings::Reload();
    }
    void TearDown() override {
        // The paths go back before the reload, which would otherwise read the temporary folder
        // again; the folder itself is removed last.
        Paths::Reset();
        Settings::Reload();
        std::filesystem::remove_all(dir);
    }
    // Two scenes that both hold the start-up services, entered one after the other.
    void EnterTwoScenes(Engine& engine) {
        // Scene A, then B, then A again adds the services three times, so one that does not guard
        // against it has two chances to start again.
        SceneManager::RegisterScene("StartUpTestA", [](Scene&) { StartUpServices::AddTo(); });
        SceneManager::RegisterScene("StartUpTestB", [](Scene&) { StartUpServices::AddTo(); });
        SceneManager::LoadScene("StartUpTestA");
        engine.RunFrames(3);
        SceneManager::LoadScene("StartUpTestB");
        engine.RunFrames(3);
        SceneManager::LoadScene("StartUpTestA");
        engine.RunFrames(3);
    }

    std::filesystem::path dir;
};

TEST_F(GameStartUpServices, AdsStartOnceAndOnlyWhenSupported) {
    {
        // By default the local service is unsupported: it is never started.
        Engine engine;
        EnterTwoScenes(engine);
        auto* ads = engine.Get<LocalRewardedAds>();
        ASSERT_NE(ads, nullptr);
        EXPECT_FALSE(ads->isSupported());
        // Counts the calls themselves, so an attempt that was made and refused would show as well.
        EXPECT_EQ(ads->initializeCalls, 0);
        EXPECT_FALSE(ads->isInitialized());
    }
    Settings::SetString("adsLocalResult", "finished");
    Settings::SetString("adsAndroidGameId", "1234567");
    // The first engine ended with its block, so this one has its own ad service and the count
    // starts from zero.
    Engine engine;
    EnterTwoScenes(engine);
    auto* ads = engine.Get<LocalRewardedAds>();
    EXPECT_EQ(ads->initializeCalls, 1);
    EXPECT_TRUE(ads->isInitialized());
    EXPECT_FALSE(ads->testMode);
    AdsInitializer* initializer = Object::FindObjectOfType<AdsInitializer>();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->androidGameId, "1234567");
    EXPECT_EQ(initializer->iosGameId, "");
}

TEST_F(GameStartUpServices, PushStartsOnceFromTheSettingsAndStaysAcrossScenes) {
    Settings::SetString("pushAndroidApiKey", "0123456789ABCDEF0123456789ABCD");
    Settings::SetString("pushIosApiKey", "FEDCBA9876543210FEDCBA98765432");
    Settings::SetString("pushSenderId", "123456789012");
    Engine engine;
    EnterTwoScenes(engine);
    auto* push = engine.Get<LocalPush>();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->starts, 1);
    EXPECT_EQ(push->moduleSetUps, 1);
    EXPECT_EQ(push->registrations, 1);
    EXPECT_EQ(push->configuration.androidApiKey, "0123456789ABCDEF0123456789ABCD");
    EXPECT_EQ(push->configuration.iosApiKey, "FEDCBA9876543210FEDCBA98765432");
    EXPECT_EQ(push->senderId, "123456789012");
    std::vector<PushManager*> managers = Object::FindObjectsOfType<PushManager>();
    ASSERT_EQ(managers.size(), 1u);
    // The manager that is left must be the one the static instance refers to, and it sits in the
    // persistent scene, out of reach of scene changes.
    EXPECT_EQ(managers[0], PushManager::instance.get());
    EXPECT_EQ(managers[0]->gameObject()->scene(), engine.persistentScene());
    // The watchdog belongs to its scene: one, the current scene's.
    EXPECT_EQ(Object::FindObjectsOfType<ScreenResUpdate>().size(), 1u);
}

TEST_F(GameStartUpServices, NoIdOrKeyReachesTheLog) {
    // Five distinct values, one for each setting below. The loop at the end looks for each of them
    // in each captured entry.
    const std::vector<std::string> secrets = {"7654321", "1357913", "A16C68AD499E7BDF25EB2B45893CB2",
                                              "0F1E2D3C4B5A69788796A5B4C3D2E1", "987654321098"};
    Settings::SetString("adsLocalResult", "finished");
    Settings::SetString("adsAndroidGameId", secrets[0]);
    Settings::SetString("adsIosGameId", secrets[1]);
    Settings::SetString("pushAndroidApiKey", secrets[2]);
    Settings::SetString("pushIosApiKey", secrets[3]);
    Settings::SetString("pushSenderId", secrets[4]);
    // Made before the engine and destroyed after it, so messages from start-up and from shutdown
    // are captured too.
    LogCapture log;
    {
        Engine engine;
        EnterTwoScenes(engine);
        engine.RunFrames(120);  // the first video gets ready
        auto* ads = engine.Get<LocalRewardedAds>();
        ASSERT_TRUE(ads->IsReady("rewardedVideo"));
        // Showing a video brings the messages of that path into the log as well; its result is of
        // no interest here.
        ads->Show("rewardedVideo", [](AdShowResult) {});
        engine.RunFrames(2);
        EXPECT_EQ(engine.Get<LocalPush>()->starts, 1);
    }
    // These two checks prove that the capture saw both services start. Without them an empty log
    // would pass the search below.
    EXPECT_TRUE(log.Contains("Push notifications: local stand-in started; nothing is sent"));
    EXPECT_TRUE(log.Contains("Ads: local stand-in started; no ad service is contacted"));
    for (const LogEntry& entry : log.entries())
        for (const std::string& secret : secrets) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

}  // namespace
}  // namespace lodestar
