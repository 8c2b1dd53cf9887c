#include "game/LevelManager.h"
#include "game/SaveTypes.h"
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
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/core/Transform.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "player/PlayerPrecision.h"
#include "player/PlayerStrength.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

namespace lodestar {
namespace {

// A generated Mars mine (128 x 160) with the player's hub, and a block of iron ore to dig through
// column by column from the bottom up, as a miner digging a way up does.
class DiggingMine {
public:
    static constexpr int kTop = 60, kBottom = 120, kLeft = 20, kRight = 108;

    DiggingMine() {
        Paths::SetDataDir(folder_.path());
        Log::SetEchoLevel(LogLevel::Error);
        RegisterSaveTypes();
        Random::InitState(7);
        engine_.Add(std::make_unique<SoundManager>(std::make_unique<NullAudioBackend>()));
        {
            BuildScope build;
            GameObject::Create("LevelManager")->AddComponent<LevelManager>()->currentLevel = Mars;
            mine_ = LoadingScene::BuildMine();
            mine_.mineGenerator->loading = true;  // the mine is generated here, without the waits
            GameObject* hub = GameObject::Create("PlayerManager");
            auto* player = hub->AddComponent<PlayerManager>();
            player->inventory = hub->AddComponent<PlayerInventory>();
            player->precision = hub->AddComponent<PlayerPrecision>();
            player->strength = hub->AddComponent<PlayerStrength>();
            player->characterGO = GameObject::Create("Character");
        }
        mine_.mineGenerator->startLocation = static_cast<int>(MineGenStartArea::LEFT);
        mine_.mineGenerator->GenerateMineWithoutWaits();
        engine_.Step();
        Refill();
    }
    ~DiggingMine() { Paths::Reset(); }

    // The next cell of the block, refilling it (and clearing the pickups) once it is dug through.
    TileIndex NextCell(benchmark::State& state) {
        if (column_ >= kRight) {
            state.PauseTiming();
            Refill();
            state.ResumeTiming();
        }
        const TileIndex cell(row_, column_);
        if (--row_ < kTop) {
            row_ = kBottom - 1;
            ++column_;
        }
        return cell;
    }
    MineManager& manager() const { return *mine_.mineManager; }

private:
    void Refill() {
        MineManager& m = manager();
        for (const Ref<GameObject>& pickup : m.oreLocationList)
            if (pickup) Object::Destroy(pickup.get());
        m.oreLocationList.clear();
        engine_.Step();
        TileSystem& ts = *mine_.tileSystemManager->MineTileSystem;
        const Brush* iron = (*mine_.mineGenerator->ore_brushes)[static_cast<int>(TileOre_ENUM::Iron)][0];
        for (int r = kTop; r < kBottom; ++r)
            for (int c = kLeft; c < kRight; ++c) ts.PaintTile(r, c, iron);
        row_ = kBottom - 1;
        column_ = kLeft;
    }

    TemporaryFolder folder_{"lodestar-bench"};
    Engine engine_;
    LoadingSceneMine mine_;
    int row_ = 0, column_ = 0;
};

// One pickaxe strike that breaks an ore tile: erase, refresh around it, count, fog, the spun pickup
// with its body, the precision roll, sounds, the crumble effect, the support check and the falling
// tiles' walk.
void BM_StrikeAndBreakWithDrop(benchmark::State& state) {
    DiggingMine mine;
    for (auto _ : state) {
        const TileIndex cell = mine.NextCell(state);
        benchmark::DoNotOptimize(mine.manager().MineTileAtIndex(cell, false, false, 100, MineDirection::FROMABOVE));
    }
}
BENCHMARK(BM_StrikeAndBreakWithDrop)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace lodestar
