#include "game/LevelManager.h"
#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MinerHazardsDirector.h"

namespace lodestar {
namespace {

// Slot 1 of Meteor with the mine of seed 1, so every run shows the same place.
void BuildMinerHazards(Scene&) {
    if (!LevelManager::lm) {
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Meteor;
    }
    Random::InitState(1);
    LoadingSceneMine built = LoadingScene::BuildMine();
    GameObject::Create("MinerHazards")->AddComponent<MinerHazardsDirector>()->mine = built.mineManager;
}

const bool registered = (SceneManager::RegisterScene("MinerHazards", BuildMinerHazards), true);

}  // namespace
}  // namespace lodestar
