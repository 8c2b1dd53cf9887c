#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/input/InputSystem.h"
#include "platform/render/PresentationSystems.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerManager.h"
#include "scenes/LevelScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace lodestar {
namespace {

// The real level scene over a generated Moon mine (128 x 128), as the loading scene hands it over,
// with the miner walking and digging: the dig key held, walking right and left in turns, so that he
// tunnels along whatever rock is in his way.
class LevelFrames {
public:
    static constexpr int kFramesPerTurn = 600;

    explicit LevelFrames(bool drawn) : engine_(EngineConfig{true, 1.0f / 60.0f}) {
        Paths::SetDataDir(folder_.path());
        Log::SetEchoLevel(LogLevel::Error);
        PresentationOptions options;
        options.nullRenderer = !drawn;
        if (!PresentationSystems::AddTo(engine_, options)) std::abort();
        RegisterSaveTypes();
        Random::InitState(7);
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Moon;
        SceneManager::LoadScene("03_LoadingScene");
        for (int frame = 0; frame < 1200 && SceneManager::GetSceneByName(LevelScene::kName) == nullptr; ++frame)
            engine_.Step();
        if (SceneManager::GetSceneByName(LevelScene::kName) == nullptr) std::abort();
        // The welcome and the world's message.
        for (int message = 0; message < 2; ++message) {
            for (int frame = 0; frame < 10; ++frame) engine_.Step();
            EventSystem::current()->Press("PopUpWindow/Panel/OKButton");
        }
        input()->InjectKey(KeyCode::RightShift, true);
    }
    ~LevelFrames() { Paths::Reset(); }

    void Step() {
        if (frame_ % kFramesPerTurn == 0) {
            const bool right = (frame_ / kFramesPerTurn) % 2 == 0;
            input()->InjectKey(right ? KeyCode::LeftArrow : KeyCode::RightArrow, false);
            input()->InjectKey(right ? KeyCode::RightArrow : KeyCode::LeftArrow, true);
        }
        ++frame_;
        engine_.Step();
    }
    Engine& engine() { return engine_; }
    // Shows that the miner got somewhere: the tiles he broke in the timed frames.
    int tilesMined() const {
        const PlayerManager* player = Object::FindObjectOfType<PlayerManager>();
        return player != nullptr ? player->playerStats.totalTilesMined : 0;
    }

private:
    InputSystem* input() { return engine_.Get<InputSystem>(); }

    TemporaryFolder folder_{"lodestar-bench"};
    Engine engine_;
    long frame_ = 0;
};

// One level frame without pixels: input, the character controller, the player's hub and gear, the
// mine's digging and pickups, physics steps and triggers, the fog's hand-over, the HUD's refresh.
void BM_LevelFrameLogic(benchmark::State& state) {
    LevelFrames level(false);
    for (auto _ : state) level.Step();
    state.counters["tiles_mined"] = level.tilesMined();
}
BENCHMARK(BM_LevelFrameLogic)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The same frame drawn by the software renderer at 1280 x 720: sky, mine, miner, fog and the screens.
void BM_LevelFrameSoftware(benchmark::State& state) {
    LevelFrames level(true);
    for (auto _ : state) level.Step();
    state.counters["draw_calls"] = level.engine().Get<Renderer>()->drawCalls;
    state.counters["tiles_mined"] = level.tilesMined();
}
BENCHMARK(BM_LevelFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace lodestar
