#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lodestar {
namespace {

// The hazards scene plays its whole story by itself: the stone that the miner digs out from under
// kills it once, the clone comes back on the respawn pad, and the start shaft's car takes it down to
// the bottom and back up.
TEST(AppMinerHazards, TheMinerIsKilledByTheStoneRespawnsAndRidesTheShaftDownAndUp) {
    TemporaryFolder dir("lodestar-hazards-run");
    ProgramRunner runner;
    ProgramRun run = runner.Run("lodestar", {"--headless", "--data-dir", (dir.path() / "run").string(), "--scene",
                                             "MinerHazards", "--frames", "1400"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> story = {
        "the miner starts under the stone",  "dug out the stone's ground",    "Player killed by Stone!",
        "the miner was killed by the stone", "respawned on the pad",          "steps onto the car",
        "reached the bottom of the shaft",   "is back at the top; the controls are the player's"};
    std::vector<size_t> at;
    for (const std::string& line : story) {
        at.push_back(run.err.find(line));
        EXPECT_NE(at.back(), std::string::npos) << line << "\n" << run.err;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << run.err;
    EXPECT_EQ(run.err.find("Player killed by Stone!"), run.err.rfind("Player killed by Stone!")) << "one death";
    EXPECT_EQ(run.err.find("took too long"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace lodestar
