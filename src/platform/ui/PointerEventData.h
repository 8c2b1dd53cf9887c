#pragma once

#include "platform/core/Vector2.h"

namespace lodestar {

// One pointer's event as widgets receive it. Positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    // The finger (0 is the mouse); -1 for presses made by name (scripts, tests).
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 1;
};

}  // namespace lodestar
