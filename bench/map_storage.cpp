#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/TileMapSerializer.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

namespace lodestar {
namespace {

// A generated Mars mine (128 x 160, every band) in a scratch data folder, the map part of a level save.
class FullMine {
public:
    FullMine() {
        Paths::SetDataDir(folder_.path());
        Log::SetEchoLevel(LogLevel::Error);
        RegisterSaveTypes();
        Random::InitState(7);
        {
            BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->currentLevel = Mars;
            mine_ = LoadingScene::BuildMine();
        }
        generator()->startLocation = static_cast<int>(MineGenStartArea::LEFT);
        generator()->GenerateMineWithoutWaits();
    }
    ~FullMine() { Paths::Reset(); }

    MineGenerator* generator() const { return mine_.mineGenerator; }
    TileMapSerializer* serializer() const { return mine_.tileMapSerializer; }
    bool Save() const {
        MineGenerator* g = generator();
        return serializer()->SerializeMapToJson(g->mineTS.get(), g->backgroundTS.get(), g->bridgeTS.get(),
                                                g->supportTS.get(), 1, Mars);
    }
    bool Load() const {
        MineGenerator* g = generator();
        return serializer()->DeserializeMapFromJson(g->mineTS.get(), g->backgroundTS.get(), g->bridgeTS.get(),
                                                    g->supportTS.get(), 1, Mars);
    }
    // Empties the four layers, as a loading scene's fresh layers are.
    void Clear() const {
        MineGenerator* g = generator();
        for (TileSystem* layer : {g->mineTS.get(), g->backgroundTS.get(), g->bridgeTS.get(), g->supportTS.get()})
            layer->CreateSystem(1.0f, 1.0f, 1.0f, g->size_y, g->size_x, TileSystem::kDefaultChunkSize,
                                TileSystem::kDefaultChunkSize);
    }

private:
    TemporaryFolder folder_{"lodestar-bench"};
    Engine engine_;
    LoadingSceneMine mine_;
};

// The cell records and GUID list of the whole mine into the level file (two file rewrites).
void BM_SaveMap128x160(benchmark::State& state) {
    FullMine mine;
    for (auto _ : state)
        if (!mine.Save()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveMap128x160)->Unit(benchmark::kMillisecond)->Iterations(50);

// Reading both lists and rebuilding the four layers into empty ones, with the closing refreshes.
void BM_LoadMapWithRefresh128x160(benchmark::State& state) {
    FullMine mine;
    mine.Save();
    for (auto _ : state) {
        state.PauseTiming();
        mine.Clear();
        state.ResumeTiming();
        if (!mine.Load()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadMapWithRefresh128x160)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace lodestar
