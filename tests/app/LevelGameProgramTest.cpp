#include "ProgramRunner.h"
#include "game/SaveTypes.h"
#include "mine/TileOre_ENUM.h"
#include "mine/TileSystemData.h"
#include "platform/save/SaveStore.h"
#include "player/GearLevels.h"
#include "player/PlayerStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lodestar {
namespace {

namespace fs = std::filesystem;

// A scripted Meteor level with seed 7, played in a fresh data folder.
class LevelRun {
public:
    fs::path data() const { return dir_.path() / "run"; }
    std::string file(const std::string& name) const { return (data() / name).string(); }

    // Without a script the level only starts.
    void Play(const std::string& script, int frames) {
        std::vector<std::string> args = {"--headless", "--data-dir", data().string(), "--level", "0",
                                         "--seed",     "7",          "--frames",      std::to_string(frames)};
        if (!script.empty()) args.insert(args.end(), {"--script", LODESTAR_TEST_DIR "/app/" + script});
        ProgramRunner runner;
        ProgramRun run = runner.Run("lodestar", args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("could not press"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Scene added: 06_LevelScene"), std::string::npos) << run.err;
    }

private:
    TemporaryFolder dir_{"lodestar-level-run"};
};

// The saved cell of the mine layer at (row, col); the test fails when the file holds none.
TileSystemData Cell(const std::vector<TileSystemData>& cells, int row, int col) {
    auto it = std::find_if(cells.begin(), cells.end(),
                           [&](const TileSystemData& cell) { return cell.row == row && cell.col == col; });
    EXPECT_NE(it, cells.end()) << row << ", " << col;
    return it != cells.end() ? *it : TileSystemData{};
}

TEST(AppLevelGame, ADigForIronSoldAtTheStoreIsSavedAtTheO2Station) {
    LevelRun level;
    level.Play("level_game.txt", 1040);

    RegisterSaveTypes();
    const std::string slot = level.file("SG1.dat") + "?tag=", mine = level.file("SG1L0.dat") + "?tag=";
    // One iron at the Meteor price of 15 on top of a new slot's 100.
    EXPECT_EQ(SaveStore::LoadInt(slot + "cash"), 115);
    const std::optional<PlayerStatistics> stats = SaveStore::LoadRecord<PlayerStatistics>(slot + "stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->totalTilesMined, 3);
    EXPECT_EQ(stats->ironMined, 1);
    EXPECT_EQ(stats->totalCashEarned, 15);
    EXPECT_EQ(stats->ladderUsed, 1);
    EXPECT_EQ(SaveStore::LoadInt(slot + "NumLadders"), 9);
    const auto backpack = SaveStore::LoadList<TileOre_ENUM>(slot + "backpackList");
    ASSERT_TRUE(backpack);
    EXPECT_TRUE(backpack->empty());
    EXPECT_EQ(SaveStore::LoadBool(slot + "levelSelect"), false);

    // The shaft and the iron's cell are dug; the ladder stands in the shaft; the miner is saved where
    // the O2 station stands.
    const auto cells = SaveStore::LoadList<TileSystemData>(mine + "TileDataList");
    ASSERT_TRUE(cells);
    EXPECT_FALSE(Cell(*cells, 40, 22).mineBrushExists);
    EXPECT_FALSE(Cell(*cells, 41, 21).mineBrushExists);
    EXPECT_TRUE(Cell(*cells, 41, 22).mineBrushExists);
    EXPECT_TRUE(Cell(*cells, 40, 21).mineBrushExists);
    const std::optional<Vector3> location = SaveStore::LoadVector3(mine + "playerLocation");
    ASSERT_TRUE(location);
    EXPECT_NEAR(location->x, 20.5f, 0.5f);
    EXPECT_NEAR(location->y, -39.5f, 0.5f);
}

TEST(AppLevelGame, TheShopSellsLaddersAndABackpackUpgradeThatTheO2StationSaves) {
    LevelRun level;
    RegisterSaveTypes();
    fs::create_directories(level.data());
    ASSERT_TRUE(SaveStore::SaveInt(level.file("SG1.dat") + "?tag=cash", 5000));
    level.Play("level_shop.txt", 360);

    const std::string slot = level.file("SG1.dat") + "?tag=";
    // Three ladders at 10 and the second backpack at 1000.
    EXPECT_EQ(SaveStore::LoadInt(slot + "cash"), 3970);
    EXPECT_EQ(SaveStore::LoadInt(slot + "NumLadders"), 13);
    EXPECT_EQ(SaveStore::LoadEnum<BackpackLevel_ENUM>(slot + "BackpackLevel"), BackpackLevel_ENUM::Level2);
    const std::optional<PlayerStatistics> stats = SaveStore::LoadRecord<PlayerStatistics>(slot + "stats");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->totalCashSpent, 1030);
}

TEST(AppLevelGame, DamagedSaveFilesStillLetTheLevelStart) {
    LevelRun level;
    fs::create_directories(level.data());
    // Bytes that are no record at all, and a slot file cut off inside its first record.
    const std::string noise(600, '\xF3');
    for (const char* name : {"global.dat", "SG1L0.dat"}) std::ofstream(level.data() / name, std::ios::binary) << noise;
    RegisterSaveTypes();
    ASSERT_TRUE(SaveStore::SaveInt(level.file("SG1.dat") + "?tag=cash", 5000));
    fs::resize_file(level.data() / "SG1.dat", fs::file_size(level.data() / "SG1.dat") - 2);
    level.Play("", 200);
}

}  // namespace
}  // namespace lodestar
