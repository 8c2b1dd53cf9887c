#include "game/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace lodestar {
namespace {

// The first scene holds the game state that every later scene reads.
void BuildIntroScene(Scene&) { GameObject::Create("LevelManager")->AddComponent<LevelManager>(); }

const bool registered = (SceneManager::RegisterScene("00_IntroScene", BuildIntroScene), true);

}  // namespace
}  // namespace lodestar
