#pragma once

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/BareMine.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/RecordingFOW.h"
#include "mine/TileFlags.h"
#include "mine/TileMapSerializer.h"
#include "mine/TileSystemManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/tilemap/Brush.h"
#include "scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace lodestar {

inline constexpr int kSky = static_cast<int>(TileType_ENUM::SkySurface);
inline constexpr int kSurface = static_cast<int>(TileType_ENUM::GroundSurface);

// The loading scene's mine objects of one world in a headless engine, with a fog that records its
// reveals and a data folder of its own.
class MineGen : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSaveTypes();
        dir_ = std::filesystem::temp_directory_path() / ("lodestar-minegen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Paths::SetDataDir(dir_);
        analytics = engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        Random::InitState(1234);
    }
    void TearDown() override {
        Paths::Reset();
        std::filesystem::remove_all(dir_);
    }

    // Builds the loading scene's mine objects for a world; tweak runs before the wake-ups.
    MineGenerator* Build(Level_Enum world, const std::function<void(MineGenerator&)>& tweak = {},
                         bool tutorial = false, bool challenge = false) {
        BuildScope build;
        level = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        level->currentLevel = world;
        level->saveSlot = 2;
        level->tutorialLevel = tutorial;
        level->challengeLevel = challenge;
        mine = LoadingScene::BuildMine();
        fog = RecordingFOW::InstallOn(mine);
        if (tweak) tweak(*mine.mineGenerator);
        return mine.mineGenerator;
    }
    // A plain mine: no chasms, stones or ore, so the layout shows through.
    static void Bare(MineGenerator& g) { BareMine(g); }
    MineGenerator* Generate(Level_Enum world, MineGenStartArea start, const std::function<void(MineGenerator&)>& tweak = {}) {
        MineGenerator* g = Build(world, tweak);
        g->startLocation = static_cast<int>(start);
        g->GenerateMineWithoutWaits();
        return g;
    }

    // Frames stepped until the mine is built or loaded (limit when it never is).
    int StepUntilMapLoaded(Engine& e, int limit = 300) {
        int frames = 0;
        while (!mine.mineManager->MapLoaded && frames < limit) {
            e.Step();
            ++frames;
        }
        return frames;
    }

    TileSystem& ts() const { return *mine.mineGenerator->mineTS; }
    TileSystem& bg() const { return *mine.mineGenerator->backgroundTS; }
    int Type(int r, int c) const {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr ? -1 : TileFlags::GetTileType(t->userFlags);
    }
    int Item(int r, int c) const {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr ? -1 : TileFlags::GetTileItemType(t->userFlags);
    }
    const Brush* BrushAt(int r, int c) const {
        const TileData* t = ts().GetTile(r, c);
        return t == nullptr ? nullptr : t->brush;
    }
    const Brush* M(TileType_ENUM k, int v) const { return (*mine.mineGenerator->mine_brushes)[static_cast<int>(k)][v]; }
    // The first row below the top boundary that holds something other than sky.
    int FirstSolid(int c) const {
        for (int r = mine.mineGenerator->boundaryWidth_top; r < ts().RowCount(); ++r)
            if (ts().GetTile(r, c) != nullptr && Type(r, c) != kSky) return r;
        return -1;
    }

    // The rows the fog was asked to reveal in a column, top down.
    std::vector<int> RevealedRows(int column) const {
        std::vector<int> rows;
        for (const auto& [r, c] : fog->RevealedCells())
            if (c == column) rows.push_back(r);
        return rows;
    }

    std::filesystem::path dir_;
    Engine engine;
    AnalyticsRecorder* analytics = nullptr;
    LevelManager* level = nullptr;
    LoadingSceneMine mine;
    RecordingFOW* fog = nullptr;
};

}  // namespace lodestar
