#pragma once

namespace lodestar {

class LoadingSceneManager;

// The loading scene's screen over the mine being made: the world's sky and planet, its name and the
// loading text, all under the LoadingSceneManager's object, so the screen goes when the manager
// removes itself after the level scene is added.
class LoadingSceneScreen {
public:
    // Call inside the loading scene's build; it adds the kept objects too (PersistentObjects).
    static LoadingSceneManager* AddTo();
};

}  // namespace lodestar
