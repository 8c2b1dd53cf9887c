#pragma once

#include "platform/core/Vector2.h"

namespace lodestar {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    // Taps in quick succession at about the same place count up: 1, 2, 3, ...
    int tapCount = 1;
};

}  // namespace lodestar
