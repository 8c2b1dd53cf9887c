/*
 * Once the splash is over, runs a timer and a background scene load side by side; both report
 * through flags that Update polls.
 */
#include "game/UIIntroScene.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/SplashScreen.h"

namespace lodestar {

void UIIntroScene::OnScreenTap() { buttonTapped = true; }

void UIIntroScene::Update() {
    if (!SplashScreen::isFinished()) return;
    if (doOnce) {
        doOnce = false;
        StartCoroutine(WaitThenLoadMainMenu());
        StartCoroutine(load());
    }
    // async is set before levelLoaded turns true, so it is there to use here.
    if (levelLoaded && (timerExpired || buttonTapped)) async->allowSceneActivation = true;
}

Routine UIIntroScene::WaitThenLoadMainMenu() {
    co_await WaitForSeconds(kMinimumSeconds);
    timerExpired = true;
}

Routine UIIntroScene::load() {
    Log::Warning(std::string("Asynchronous load of ") + kMenuScene + " started");
    async = SceneManager::LoadSceneAsync(kMenuScene, LoadSceneMode::Single);
    // Holds the switch back for Update, so the loop below takes 0.9 as loaded.
    async->allowSceneActivation = false;
    while (async->progress() < 0.9f) co_await NextFrame();
    levelLoaded = true;
}

}  // namespace lodestar
