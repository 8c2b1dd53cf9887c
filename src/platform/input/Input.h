#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <string_view>
#include <vector>

namespace lodestar {

// The current engine's input this frame (its InputSystem); all false and zero without one.
// Keys by code or by name ("w", "up", "space", "right shift"); an unknown name is false and logged once.
// Mouse buttons: 0 left, 1 right, 2 middle. Positions are screen pixels from the bottom-left corner.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Wheel notches this frame (y up is away from the user).
    static Vector2 mouseScrollDelta();
    // "Mouse ScrollWheel": a tenth of the wheel's notches this frame. Other names read 0, logged once.
    static float GetAxis(std::string_view name);

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
};

}  // namespace lodestar
