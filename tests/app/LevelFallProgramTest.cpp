#include "ProgramRunner.h"
#include "game/SaveTypes.h"
#include "platform/save/SaveStore.h"
#include "player/PlayerStatistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// Meteor with seed 7 and the jetpack owned: a flight up from the respawn pad ends in a deadly landing,
// the clone comes back on the pad, and only from there does the walk reach the O2 station, whose save
// keeps the one death and the one clone.
TEST(AppLevelFall, ADeadlyFallKillsOnceAndTheCloneOnThePadWalksToTheO2Station) {
    TemporaryFolder dir("lodestar-level-fall");
    const fs::path data = dir.path() / "run";
    fs::create_directories(data);
    RegisterSaveTypes();
    const std::string slot = (data / "SG1.dat").string() + "?tag=";
    ASSERT_TRUE(SaveStore::SaveInt(slot + "OwnJetPack", 1));
    ProgramRunner runner;
    ProgramRun run = runner.Run("lodestar", {"--headless", "--data-dir", data.string(), "--level", "0", "--seed", "7",
                                             "--script", LODESTAR_TEST_DIR "/app/level_fall.txt", "--frames", "720"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("could not press"), std::string::npos) << run.err;
    const size_t death = run.err.find("Player killed by falling!");
    EXPECT_NE(death, std::string::npos) << run.err;
    EXPECT_EQ(death, run.err.rfind("Player killed by falling!")) << "one death";

    const std::optional<PlayerStatistics> stats = SaveStore::LoadRecord<PlayerStatistics>(slot + "stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->totalFallDeaths, 1);
    EXPECT_EQ(stats->cloneCount, 1);
}

}  // namespace
}  // namespace lodestar
