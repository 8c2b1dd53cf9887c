#pragma once

#include "movement/RaycastCharacterInput.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <map>
#include <vector>

namespace lodestar {

class Camera;
class TouchControllerButton;
struct Touch;

// A generic touch source: fingers on the button objects under this object give left, right, up, down,
// run and jump. Each finger holds at most one button.
class TouchController : public RaycastCharacterInput {
public:
    std::vector<Ref<TouchControllerButton>> buttons;
    // Carried: nothing depends on it.
    bool predictiveMode = false;
    // Casts the touch rays; the main camera when none is set.
    Ref<Camera> uiCamera;
    // The buttons' physics layer; -1 takes the first button's.
    int32_t buttonLayer = -1;
    // The axis values a direction button gives.
    float xButtonValue = 1.0f;
    float yButtonValue = 1.0f;
    // A run button doubles x.
    bool allowRun = false;
    bool running = false;
    std::map<int, Ref<TouchControllerButton>> fingersToButtons;

    void Awake() override;
    void Update() override;

private:
    void Press(TouchControllerButton& button, const Touch& touch);
};

}  // namespace lodestar
