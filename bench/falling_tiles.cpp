#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/FallDelay.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/TileSystemManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/tilemap/TileSystem.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

namespace lodestar {
namespace {

// A generated Meteor mine of 128 x 128 cells with 100 shafts dug into it, two falling stones at the top
// of each: 200 tiles falling at once, at full speed, their entries moving cell by cell.
class RockfallMine {
public:
    static constexpr int kSize = 128, kTop = 44, kBottom = 120, kLeft = 14, kShafts = 100;

    explicit RockfallMine(bool falling = true) : falling_(falling) {
        Paths::SetDataDir(folder_.path());
        Log::SetEchoLevel(LogLevel::Error);
        RegisterSaveTypes();
        Random::InitState(7);
        engine_.Add(std::make_unique<SoundManager>(std::make_unique<NullAudioBackend>()));
        {
            BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->currentLevel = Meteor;
            mine_ = LoadingScene::BuildMine();
            for (LevelParams& p : mine_.mineGenerator->levelParams) p.size_y = kSize;
            mine_.mineGenerator->loading = true;
        }
        mine_.mineGenerator->startLocation = static_cast<int>(MineGenStartArea::LEFT);
        mine_.mineGenerator->GenerateMineWithoutWaits();
        engine_.Step();
        Refill();
    }
    ~RockfallMine() { Paths::Reset(); }

    // The stones fall until the first of them nears the shafts' floor; then every shaft is dug and
    // stocked again.
    void Frame(benchmark::State& state) {
        if (falling_ && stones_[0] && stones_[0]->currentTileIndex.row >= kBottom - 4) {
            state.PauseTiming();
            Refill();
            state.ResumeTiming();
        }
        engine_.Step();
    }

private:
    void Refill() {
        TileSystem& ts = *mine_.tileSystemManager->MineTileSystem;
        const Brush* ground = (*mine_.mineGenerator->mine_brushes)[static_cast<int>(TileType_ENUM::Ground0)][0];
        const Brush* stone = (*mine_.mineGenerator->mine_brushes)[static_cast<int>(TileType_ENUM::StoneFall)][0];
        for (int c = kLeft; c < kLeft + kShafts; ++c) {
            ts.PaintTile(kTop - 1, c, ground);
            for (int r = kTop; r < kBottom; ++r)
                if (falling_ || r < kTop + 2)
                    ts.EraseTile(r, c);
                else
                    ts.PaintTile(r, c, ground);
            ts.PaintTile(kBottom, c, ground);
            ts.PaintTile(kTop, c, stone);
            ts.PaintTile(kTop + 1, c, stone);
        }
        engine_.Step();
        stones_.clear();
        for (int c = kLeft; c < kLeft + kShafts; ++c)
            for (const int r : {kTop, kTop + 1}) {
                auto* fall = ts.GetTile(r, c)->gameObject->GetComponent<FallDelay>();
                fall->fallDelay = 0.0f;
                if (falling_) fall->Fall();
                stones_.push_back(fall);
            }
        // Up to full speed before the timing goes on.
        for (int frame = 0; frame < 30; ++frame) engine_.Step();
    }

    TemporaryFolder folder_{"lodestar-bench"};
    Engine engine_;
    LoadingSceneMine mine_;
    std::vector<Ref<FallDelay>> stones_;
    bool falling_ = true;
};

// One whole frame of the engine (updates, the physics step and its trigger contacts, the end of the
// frame) while 200 tiles fall.
void BM_RockfallFrame200Stones(benchmark::State& state) {
    RockfallMine mine;
    for (auto _ : state) mine.Frame(state);
}
BENCHMARK(BM_RockfallFrame200Stones)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The same mine and frame with the 200 stones at rest: what the frame costs without the rockfall.
void BM_RockfallFrameAtRest(benchmark::State& state) {
    RockfallMine mine(false);
    for (auto _ : state) mine.Frame(state);
}
BENCHMARK(BM_RockfallFrameAtRest)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace lodestar
