/*
 * Registers the "MinerDigging" scene during static initialization; its builder ensures a level
 * manager, builds the mine and gives the mine's manager to the director.
 */
#include "game/LevelManager.h"
#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "scenes/LoadingScene.h"
#include "scenes/MinerDiggingDirector.h"

namespace lodestar {
namespace {

// Slot 1 of Meteor, as a scene started on its own plays.
void BuildMinerDigging(Scene&) {
    // An existing level manager keeps its slot and level. This comes before BuildMine so that the
    // level is already chosen.
    if (!LevelManager::lm) {
        auto* levels = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->saveSlot = 1;
        levels->currentLevel = Meteor;
    }
    LoadingSceneMine built = LoadingScene::BuildMine();
    GameObject::Create("MinerDigging")->AddComponent<MinerDiggingDirector>()->mine = built.mineManager;
}

const bool registered = (SceneManager::RegisterScene("MinerDigging", BuildMinerDigging), true);

}  // namespace
}  // namespace lodestar
