#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Ref.h"

namespace lodestar {

class GameObject;

// The level's heads-up display.
class UIManager_HUD : public Singleton<UIManager_HUD> {
public:
    // Registered before PlayerManager (10) starts.
    static constexpr int kExecutionOrder = 0;

    Ref<GameObject> ElevatorUpButton;
    Ref<GameObject> ElevatorDownButton;
    // The controls are hidden by a window or by map mode.
    bool UIHidden = false;

    // The elevator buttons while the character rides an elevator car.
    void ShowElevatorButton();
    void HideElevatorButton();
};

}  // namespace lodestar
