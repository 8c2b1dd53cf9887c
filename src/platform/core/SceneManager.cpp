/*
 * A static front without state of its own: registration goes to the process-wide SceneRegistry,
 * everything else to the current engine. The lookups and the count skip scenes that are not
 * loaded, so sceneCount and GetSceneAt agree on what an index means.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"

namespace lodestar {

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    SceneRegistry::Register(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) { return SceneRegistry::Has(name); }
std::vector<std::string> SceneManager::RegisteredScenes() { return SceneRegistry::Names(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Engine::Current().LoadScene(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(name, mode);
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
void SceneManager::SetActiveScene(Scene* scene) { Engine::Current().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // When several loaded scenes share a name, the first in the engine's list wins.
    for (const auto& scene : Engine::Current().scenes())
        if (scene->isLoaded() && scene->name() == name) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (const auto& scene : Engine::Current().scenes()) n += scene->isLoaded() ? 1 : 0;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) {
    // The index drops only for loaded scenes: with loaded, unloaded, loaded, index 1 gives the
    // third entry. A negative index never reaches zero and ends in null.
    for (const auto& scene : Engine::Current().scenes())
        if (scene->isLoaded() && index-- == 0) return scene.get();
    return nullptr;
}

}  // namespace lodestar
