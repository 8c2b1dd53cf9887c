#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace lodestar {

class Camera;
class FloatingText;

// Sends messages to a FloatingText display that ride above this object while it moves (the
// dynamite's countdown).
class FloatingTextFollower : public Component {
public:
    Ref<Camera> referenceCamera;
    Ref<FloatingText> display;

    // Does nothing without a display.
    void PushText(const std::string& text);
};

}  // namespace lodestar
