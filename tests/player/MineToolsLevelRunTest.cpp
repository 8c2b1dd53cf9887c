#include "../app/ProgramRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// The game itself in Meteor's level: the laser digs a shaft and a tunnel, a node and a bot go down,
// a charge is lit and the miner rides the teleporter up before it blows and back down after. The
// teleport buttons found live show that the node and the pad offered their teleports.
TEST(MineToolsLevelRun, TheLaserTheBotTheChargeAndTheTeleporterInAScriptedLevel) {
    TemporaryFolder dir("lodestar-mine-tools-run");
    const fs::path data = dir.path() / "run";
    fs::create_directories(data);
    ProgramRunner runner;
    const std::string slot = (data / "SG1.dat").string();
    for (const auto& [tag, value] : {std::pair{"NumDynamite", "2"}, {"NumPBots", "2"}, {"NumTeleporters", "1"},
                                     {"OwnMiningLaser", "1"}, {"OwnMiningLaserCharge", "1"}})
        ASSERT_EQ(runner.Run("lodestar-save", {"set", slot, tag, "int", value}).status, 0) << tag;

    const ProgramRun run =
        runner.Run("lodestar", {"--headless", "--data-dir", data.string(), "--level", "0", "--seed", "7", "--script",
                                LODESTAR_TEST_DIR "/player/mine_tools_level.script", "--frames", "1335"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* button : {"InventoryBkg/TeleporterButton", "InventoryBkg/ProspectorBotButton",
                               "InventoryBkg/DynamiteButton", "TeleportNodeButton", "TeleportSurfaceButton"})
        EXPECT_EQ(run.err.find(std::string("could not press '") + button), std::string::npos) << button << "\n" << run.err;
    EXPECT_EQ(run.err.find("Player killed by dynamite!"), std::string::npos) << "he was up on the pad";
    for (const char* line : {"Used Teleporter, 0 Remaining.", "Used ProspectorBot, 1 Remaining.",
                             "Used Dynamite, 1 Remaining."})
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    // Four cells down the shaft: row 39 is the surface the miner starts on.
    EXPECT_NE(run.err.find("Teleport Node Pos:  row = 43 col: 26"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lodestar
