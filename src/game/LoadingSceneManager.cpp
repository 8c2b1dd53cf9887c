/*
 * Waits for the mine's map, then loads the level scene in a coroutine while Update shows the
 * progress. The loading flag keeps the load from starting twice, and async stays null until there
 * is a load to report on.
 */
#include "game/LoadingSceneManager.h"

#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace lodestar {

std::string LoadingSceneManager::ProgressText(float progress) {
    const float percent = progress * 100.0f;
    // The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only when progress
    // reaches 1.
    return Localization::Get("Loading/LOADING") + "... " + std::to_string(static_cast<int>(percent)) + "%";
}

void LoadingSceneManager::Update() {
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && mine->MapLoaded && !loading) {
        SetText(Localization::Get("Loading/GENERATING MINE") + "... ");
        fullStartTime = Time::realtimeSinceStartup();
        StartCoroutine(LoadLevel(levelScene));
    }
    if (async) {
        SetText(ProgressText(async->progress()));
        Log::Info(fmt::format("Loading: {}%", async->progress() * 100.0f));
    }
}

Routine LoadingSceneManager::LoadLevel(std::string name) {
    loading = true;
    // An unknown scene would never finish loading: say so instead of waiting at 0% for ever.
    if (!SceneManager::IsRegistered(name)) {
        // On this path loading stays true and async null, so Update neither tries again nor
        // overwrites the message.
        Log::Error("Loading: there is no scene \"" + name + "\" to load, so the level cannot start");
        SetText(Localization::Get("Loading/LEVEL MISSING"));
        co_return;
    }
    async = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    // The coroutine resumes here once the load is done, so the time logged below runs from the
    // moment Update found the map ready.
    co_await *async;
    Log::Info("Loading complete");
    Log::Info(fmt::format("Total Mine Gen Time: {}", Time::realtimeSinceStartup() - fullStartTime));
    Object::Destroy(gameObject(), 0.1f);
}

void LoadingSceneManager::SetText(const std::string& text) {
    if (!loadingText) return;
    loadingText->key.clear();
    loadingText->text = text;
}

}  // namespace lodestar
