#include "game/LevelManager.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace lodestar {
namespace {

// Builds the loading scene's mine objects for Moon (128 x 128, bands 1 and 2); the wake-ups make the
// four empty layers.
MineGenerator* WakeMoon() {
    BuildScope build;
    GameObject::Create("LevelManager")->AddComponent<LevelManager>()->currentLevel = Moon;
    return LoadingScene::BuildMine().mineGenerator;
}

// One 128 x 128 mine painted, refreshed and its bulk edits ended, without the 0.2 s waits between steps.
void BM_GenerateMine128(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Random::InitState(seed++);
        MineGenerator* generator = WakeMoon();
        generator->startLocation = static_cast<int>(MineGenStartArea::LEFT);
        state.ResumeTiming();
        generator->GenerateMineWithoutWaits();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateMine128)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same with the wake-up that makes the layers and draws the settings.
void BM_WakeAndGenerateMine128(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    uint32_t seed = 1;
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        Random::InitState(seed++);
        WakeMoon()->GenerateMineWithoutWaits();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WakeAndGenerateMine128)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace lodestar
