/*
 * Plays the game headless as a child process and follows its way through the scenes by the log on
 * standard error. InOrder turns a list of expected log texts into positions, and a test fails on a
 * text that has none. The scripted run is also checked by its save files, which are opened in the
 * test's own process after the game has ended.
 */
#include "ProgramRunner.h"
#include "game/Level_Enum.h"
#include "game/SaveTypes.h"
#include "platform/save/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// Where each text first appears in the log, in order; npos for one that is missing or out of order.
std::vector<size_t> InOrder(const std::string& log, const std::vector<std::string>& texts) {
    // The search for a text starts behind the previous match, so a repeated text needs a second
    // appearance: in "A B A" the texts A, B, A give 0, 2, 4. A text that is not found leaves
    // `from` where it was, so the ones after it are still looked for: B, X, A give 2, npos, 4.
    std::vector<size_t> at;
    size_t from = 0;
    for (const std::string& text : texts) {
        size_t found = log.find(text, from);
        at.push_back(found);
        if (found != std::string::npos) from = found + text.size();
    }
    return at;
}

TEST(AppSceneRoad, AScriptedRunGoesFromTheIntroThroughSlotOneIntoMeteorAndLaunchesBackToTheLevelSelect) {
    TemporaryFolder dir("lodestar-road-run");
    const fs::path data = dir.path() / "run";
    ProgramRunner runner;
    ProgramRun run = runner.Run("lodestar", {"--headless", "--data-dir", data.string(), "--seed", "7", "--script",
                                             LODESTAR_TEST_DIR "/app/scene_road.txt", "--frames", "520"});
    ASSERT_EQ(run.status, 0) << run.err;
    // LevelSelectScene stands here twice. The last entry can match only behind "Loading complete",
    // so it proves the return from the level and not the first visit.
    const std::vector<std::string> road = {"Scene active: 00_IntroScene",    "Scene active: 01_MenuScene",
                                           "LANG: English",                  "Scene active: LevelSelectScene",
                                           "Level Highlighted: Meteor",      "Scene active: 03_LoadingScene",
                                           "Scene added: 06_LevelScene",     "Loading complete",
                                           "Scene active: LevelSelectScene"};
    for (size_t i = 0; const size_t at : InOrder(run.err, road))
        EXPECT_NE(at, std::string::npos) << road[i++] << "\n" << run.err;
    EXPECT_EQ(run.err.find("could not press"), std::string::npos) << run.err;

    // The launch saved the game with the slot at the level select, last played on Meteor.
    RegisterSaveTypes();
    // A save key is the file's path, then "?tag=" and the record's name. The full path is needed
    // because the game's data folder is not the one this process uses by default.
    const std::string slot = (data / "SG1.dat").string();
    EXPECT_EQ(SaveStore::LoadBool(slot + "?tag=tutorialOffered"), true);
    EXPECT_EQ(SaveStore::LoadBool(slot + "?tag=levelSelect"), true);
    EXPECT_EQ(SaveStore::LoadEnum<Level_Enum>(slot + "?tag=level"), Meteor);
    EXPECT_TRUE(fs::exists(data / "SG1L0.dat"));
    EXPECT_EQ(SaveStore::LoadBool((data / "global.dat").string() + "?tag=LaunchedOnce"), true);
}

// With no --scene and no script, nothing is pressed, so the menu has to come up by itself within
// the 360 frames.
TEST(AppSceneRoad, WithoutASceneTheGameStartsAtTheIntroAndReachesTheMenu) {
    TemporaryFolder dir("lodestar-road-run");
    ProgramRunner runner;
    ProgramRun run =
        runner.Run("lodestar", {"--headless", "--data-dir", (dir.path() / "run").string(), "--frames", "360"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> road = {"Scene active: 00_IntroScene", "Scene active: 01_MenuScene"};
    for (size_t i = 0; const size_t at : InOrder(run.err, road))
        EXPECT_NE(at, std::string::npos) << road[i++] << "\n" << run.err;
}

}  // namespace
}  // namespace lodestar
