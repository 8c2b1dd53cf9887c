#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <memory>

namespace lodestar {

// The intro: once the splash card is gone it loads the main menu in the background and switches to it
// when the menu is ready and either 3 seconds have passed or the screen was tapped. A tap made while
// the menu is still loading is remembered.
class UIIntroScene : public Component {
public:
    static constexpr const char* kMenuScene = "01_MenuScene";
    static constexpr float kMinimumSeconds = 3.0f;

    bool doOnce = true;
    bool timerExpired = false;
    bool buttonTapped = false;
    bool levelLoaded = false;
    std::shared_ptr<AsyncOperation> async;

    // Bound to the intro's full-screen button.
    void OnScreenTap();
    Routine WaitThenLoadMainMenu();
    Routine load();

    void Update() override;
};

}  // namespace lodestar
