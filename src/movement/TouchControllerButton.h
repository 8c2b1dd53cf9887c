#pragma once

#include "movement/TouchControllerButtonType.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace lodestar {

// A button of a TouchController: an object in the world with a sprite and a collider on the button
// layer, showing heldTexture while a finger is on it.
class TouchControllerButton : public Component {
public:
    TouchControllerButtonType type = TouchControllerButtonType::LEFT;
    Sprite normalTexture;
    Sprite heldTexture;
    bool isHeld = false;

    virtual void Held();
    virtual void Released();
};

}  // namespace lodestar
