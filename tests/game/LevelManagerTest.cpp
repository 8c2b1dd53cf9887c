/*
 * Checks the level manager in a small engine with recorders in place of sound and analytics: a
 * single instance survives, the saved mute is applied, pausing reports the right event, and
 * clearing levels writes to the chosen slot. The fixture points the data folder at a temporary
 * one, so keys such as "global.dat?tag=muteSFX" end up there. The tests act on the manager and
 * then read the recorders or the save files.
 */
#include "game/LevelManager.h"
#include "mine/MineManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/save/SaveStore.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/GlobalMute.h"
#include "player/PlayerManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lodestar {
namespace {

// Keeps the last value and the number of calls, so a test can tell "set to false" from "not set at
// all".
class MuteRecorder : public GlobalMute {
public:
    void SetGlobalMute(bool muted) override {
        muted_ = muted;
        ++calls;
    }
    bool globalMute() const override { return muted_; }
    int calls = 0;

private:
    bool muted_ = false;
};

class GameLevelManager : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("lodestar-lm-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Paths::SetDataDir(dir_);
        // The engine takes ownership; the plain pointers kept here are for looking at the
        // recorders and are valid as long as `engine` is.
        mute = engine.Add<GlobalMute>(std::make_unique<MuteRecorder>());
        analytics = engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    }
    void TearDown() override {
        Paths::Reset();
        std::filesystem::remove_all(dir_);
    }
    // The build scope closes on return. If a level manager already exists, the new one has been
    // destroyed by then, so wrap the result in a Ref before relying on it.
    LevelManager* MakeLevelManager() {
        BuildScope build;
        return GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    }

    std::filesystem::path dir_;
    Engine engine;
    MuteRecorder* mute = nullptr;
    AnalyticsRecorder* analytics = nullptr;
};

TEST_F(GameLevelManager, SingletonWarnsExactlyAndLooksAgainAfterDestroy) {
    LogCapture log;
    EXPECT_EQ(Singleton<MineManager>::Instance(), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Warning),
              std::vector<std::string>{"An instance of MineManager is needed in the scene, but there is none."});
    GameObject* first = GameObject::Create("mine");
    auto* mm = first->AddComponent<MineManager>();
    EXPECT_EQ(Singleton<MineManager>::Instance(), mm);
    Object::Destroy(first);
    // Clearing the log makes the count below cover just the lookup after the destruction. That
    // lookup must neither return the old object nor stop a later one from finding the replacement.
    log.Clear();
    EXPECT_EQ(Singleton<MineManager>::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    auto* replacement = GameObject::Create("mine2")->AddComponent<MineManager>();
    EXPECT_EQ(Singleton<MineManager>::Instance(), replacement);
}

TEST_F(GameLevelManager, DuplicateIsDestroyedButStillAppliesTheSavedMute) {
    LevelManager* first = MakeLevelManager();
    EXPECT_EQ(mute->calls, 0);  // no saved value: sound stays on
    // Values that differ from a fresh manager's mark the first one, so the end of the test can
    // show that it kept its state.
    first->saveSlot = 2;
    first->currentLevel = Ice;
    // Both values, so neither "always mute" nor "never mute" passes.
    ASSERT_TRUE(SaveStore::SaveBool("global.dat?tag=muteSFX", true));
    LevelManager* second = MakeLevelManager();
    Ref<LevelManager> secondRef(second);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(LevelManager::lm.get(), first);
    EXPECT_EQ(mute->calls, 1);
    EXPECT_TRUE(mute->globalMute());
    ASSERT_TRUE(SaveStore::SaveBool("global.dat?tag=muteSFX", false));
    MakeLevelManager();
    EXPECT_EQ(mute->calls, 2);
    EXPECT_FALSE(mute->globalMute());
    EXPECT_EQ(Singleton<LevelManager>::Instance()->saveSlot, 2);
    // Belonging to the persistent scene lets the manager outlast a change of scene.
    EXPECT_EQ(first->gameObject()->scene(), engine.persistentScene());
}

TEST_F(GameLevelManager, PauseReportTable) {
    struct Case {
        bool mine;
        bool saving;
        bool tutorial;
        bool challenge;
        std::vector<std::string> events;
    };
    // The rows fix the precedence: a tutorial reports "Tutorial" with or without a mine and in
    // place of "PlayerProgress", which needs a mine that saves and is held back in a challenge.
    const std::vector<Case> cases = {
        {false, false, false, false, {}},
        {true, false, false, false, {}},
        {true, true, false, false, {"PlayerProgress"}},
        {true, true, true, false, {"Tutorial"}},
        {true, true, false, true, {}},
        {false, false, true, false, {"Tutorial"}},
    };
    for (const Case& c : cases) {
        // A new engine for the case gives it an empty world and recorder. A manager left from the
        // previous row would make the next one a duplicate, which is destroyed at once.
        Engine e;
        auto* rec = e.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        LevelManager* lm = MakeLevelManager();
        lm->tutorialLevel = c.tutorial;
        lm->challengeLevel = c.challenge;
        lm->currentLevel = Moon;
        if (c.mine) GameObject::Create("mine")->AddComponent<MineManager>()->savingEnabled = c.saving;
        auto* pm = GameObject::Create("player")->AddComponent<PlayerManager>();
        pm->playerStats.totalTilesMined = 12;
        pm->playerStats.totalCashEarned = 300;
        pm->playerStats.totalCashSpent = 40;
        LogCapture quiet;
        e.SetApplicationPaused(true);
        e.SetApplicationPaused(false);  // resume reports nothing
        std::vector<std::string> names;
        for (const auto& ev : rec->events) names.push_back(ev.name);
        EXPECT_EQ(names, c.events) << "mine " << c.mine << " saving " << c.saving << " tutorial " << c.tutorial;
        // The payload is compared only when this is the one event, so events[0] exists. The
        // numbers are those set on the player above: 12, 300 and 40.
        if (names == std::vector<std::string>{"PlayerProgress"}) {
            const AnalyticsData expected = {{"level", std::string("Moon")},
                                            {"blocksMined", int64_t{12}},
                                            {"cashEarned", int64_t{300}},
                                            {"cashSpent", int64_t{40}}};
            EXPECT_EQ(rec->events[0].data, expected);
        }
        if (names == std::vector<std::string>{"Tutorial"}) {
            const AnalyticsData expected = {
                {"started", true}, {"droppedOut", true}, {"appClosed", true}, {"completed", false}};
            EXPECT_EQ(rec->events[0].data, expected);
        }
    }
}

TEST_F(GameLevelManager, ClearAllLevelsMarksSixWorldsInTheSlot) {
    LevelManager* lm = MakeLevelManager();
    // Slot 3 is used so that writing to a fixed slot would be noticed: the six flags,
    // level0cleared to level5cleared, must be in SG3.dat, and SG1.dat must not appear.
    lm->saveSlot = 3;
    lm->ClearAllLevels();
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(SaveStore::LoadBool("SG3.dat?tag=level" + std::to_string(n) + "cleared"), true) << n;
    EXPECT_FALSE(SaveStore::Exists("SG1.dat"));
}

}  // namespace
}  // namespace lodestar
