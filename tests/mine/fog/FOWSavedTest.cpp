/*
 * Digs a shaft into the fog of a generated mine, saves the map with it, then loads the same slot
 * in a second engine and expects the identical revealed buffer back.
 */
#include "game/SaveTypes.h"
#include "mine/FOWSystem.h"
#include "mine/MineManager.h"
#include "mine/TileMapSerializer.h"
#include "mine/fog/FogFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace lodestar {
namespace {

class FogSaved : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side out of each other's saves.
        dir_ = std::filesystem::temp_directory_path() / ("lodestar-fogsave-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Paths::SetDataDir(dir_);
        RegisterSaveTypes();
    }
    void TearDown() override {
        Paths::Reset();
        std::filesystem::remove_all(dir_);
    }
    // The loading scene's mine for Ice in slot 3, stepped until its map is generated or loaded.
    LoadingSceneMine Visit(Engine& engine) {
        engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        LoadingSceneMine mine = BuildLoadingMine(Ice, 3);
        // At most 600 frames, so a map that does not load fails the check below instead of hanging
        // the run.
        for (int i = 0; i < 600 && !mine.mineManager->MapLoaded; ++i) engine.Step();
        EXPECT_TRUE(mine.mineManager->MapLoaded);
        return mine;
    }
    std::filesystem::path dir_;
};

TEST_F(FogSaved, TheExploredFogIsSavedWithTheMapAndComesBackOnLoad) {
    std::vector<uint8_t> explored;
    {
        Engine first;
        LoadingSceneMine mine = Visit(first);
        FOWSystem& fog = *mine.fogOfWar;
        for (int row = 90; row < 100; ++row) fog.SetRevealedIndexFromTileIndex(20, row + 1, 255);  // a dug shaft
        explored = fog.GetRevealedBuffer();
        ASSERT_EQ(explored.size(), 256u * 256u);
        // Cell row 95 is passed in as 96 and lands in texel row 256 - 96 = 160, which is 255 - 95.
        EXPECT_EQ(explored[256 * (255 - 95) + 20], 255);
        ASSERT_TRUE(mine.tileMapSerializer->SaveTileSystems(3, Ice));
    }
    // The first engine is gone by now, so the explored cells have to come back from the save.
    Engine second;
    LogCapture log;
    LoadingSceneMine mine = Visit(second);
    EXPECT_EQ(mine.fogOfWar->GetRevealedBuffer(), explored);
    EXPECT_TRUE(mine.fogOfWar->IsExplored(Vector3(20.5f, -95.5f, 0))) << "the fog lies over the mine's cells";
    // Column 21 was not dug, so a fog lying one column off would show here.
    EXPECT_FALSE(mine.fogOfWar->IsExplored(Vector3(21.5f, -95.5f, 0)));
    EXPECT_FALSE(log.Contains("Saved fog"));
    EXPECT_FALSE(log.Contains("Invalid index"));
}

}  // namespace
}  // namespace lodestar
