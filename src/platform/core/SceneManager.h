#pragma once

#include "platform/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lodestar {

class Scene;

// Scene loading for the current engine; builders are registered once per process by name.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredScenes();

    // Inside a frame the load happens at the frame's end; outside one, at once, unless a handler outside
    // a frame is running (it then waits for that handler to return).
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes, in load order, not counting the persistent one.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
};

}  // namespace lodestar
