// One full game save (MineManager::SaveGame) of a generated Mars mine (128 x 160, a level file of about
// a megabyte) with the player hub, twenty loose pickups and five dropped bags, into a scratch folder on
// the real disk: the slot file's some sixty values, the level file's map, fog and a few dozen values,
// the skin in the global file.

#include "game/LevelManager.h"
#include "game/SaveTypes.h"
#include "mine/DroppedBackpack.h"
#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/tilemap/TileSystem.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/LoadingScene.h"

#include <benchmark/benchmark.h>

namespace lodestar {
namespace {

class SavedGame {
public:
    SavedGame() {
        Paths::SetDataDir(folder_.path());
        Log::SetEchoLevel(LogLevel::Error);
        RegisterSaveTypes();
        Random::InitState(7);
        {
            BuildScope build;
            auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
            levels->saveSlot = 1;
            levels->currentLevel = Mars;
            mine_ = LoadingScene::BuildMine();
            mine_.mineGenerator->loading = true;
        }
        mine_.mineGenerator->startLocation = static_cast<int>(MineGenStartArea::LEFT);
        mine_.mineGenerator->GenerateMineWithoutWaits();

        BuildScope build;
        GameObject* character = BuildCharacter(Vector3::zero());
        character->GetComponent<RaycastCharacterController>()->SetEnabled(false);
        BuildPlayerHub(character);

        MineManager* manager = mine_.mineManager;
        TileSystem* mine = mine_.mineGenerator->mineTS.get();
        for (int i = 0; i < 20; ++i)
            manager->oreLocationList.push_back(Object::Instantiate(
                manager->ore_prefabs[static_cast<size_t>(i % 19)], mine->WorldPositionFromTileIndex(30, 20 + i),
                Quaternion::identity()));
        for (int i = 0; i < 5; ++i) {
            GameObject* bag = Object::Instantiate(manager->droppedBagPrefab, mine->WorldPositionFromTileIndex(30, 50 + i),
                                                  Quaternion::identity());
            bag->GetComponent<DroppedBackpack>()->CopyToDroppedBackpack({TileOre_ENUM::Gold, TileOre_ENUM::Iron});
            manager->droppedBackpackLocationList.push_back(bag);
        }
    }
    ~SavedGame() { Paths::Reset(); }

    void Save() const { mine_.mineManager->SaveGame(); }

private:
    TemporaryFolder folder_{"lodestar-bench"};
    Engine engine_;
    LoadingSceneMine mine_;
};

void BM_FullGameSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) game.Save();
}
BENCHMARK(BM_FullGameSave)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace
}  // namespace lodestar
