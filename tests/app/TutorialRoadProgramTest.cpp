#include "ProgramRunner.h"
#include "game/SaveTypes.h"
#include "platform/save/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

TEST(AppTutorialRoad, AScriptedRunTakesTheOfferAndPlaysTheTutorialToTheLaunch) {
    TemporaryFolder dir("lodestar-tutorial-run");
    const fs::path data = dir.path() / "run";
    ProgramRunner runner;
    ProgramRun run = runner.Run("lodestar", {"--headless", "--data-dir", data.string(), "--seed", "7", "--script",
                                             LODESTAR_TEST_DIR "/app/tutorial_road.txt", "--frames", "1400"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("could not press"), std::string::npos) << run.err;

    // Every tip of the road, in the order the road passes them, after the level came up and before the
    // launch took the run back to the level select.
    const std::vector<std::string> road = {
        "Scene active: LevelSelectScene", "Scene added: 06_LevelScene",       "Tool tip shown: WalkTip",
        "Tool tip shown: StoreTip",       "Tool tip shown: O2StationTip",     "Tool tip shown: FuelStationTip",
        "Tool tip shown: DigTip",         "Reclaimed Ladder",                 "Tool tip shown: LadderTip",
        "Reclaimed JetPack",              "Tool tip shown: JetpackTip",       "Tool tip shown: HoverTip",
        "Tool tip shown: HillTip",        "Tool tip shown: LaunchTip",        "Scene active: LevelSelectScene"};
    size_t from = 0;
    for (const std::string& text : road) {
        const size_t at = run.err.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << "\n" << run.err;
        from = at + text.size();
    }

    // The launch cleared the tutorial in slot 1 and saved no level of the world it borrows.
    RegisterSaveTypes();
    EXPECT_EQ(SaveStore::LoadBool((data / "SG1.dat").string() + "?tag=tutorialCleared"), true);
    EXPECT_FALSE(fs::exists(data / "SG1L5.dat"));
    std::ifstream analytics(data / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find(R"("completed":true)"), std::string::npos) << events;
}

}  // namespace
}  // namespace lodestar
