#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace lodestar {

class RaycastCharacterController;
class SpriteRenderer;

// The picture of a kit enemy that walks on the controller: facing the way it moves (its pictures
// face right) and stepping between two frames while it walks.
class KitLook : public Component {
public:
    Ref<RaycastCharacterController> controller;
    Ref<SpriteRenderer> look;
    Sprite standing;
    Sprite stepping;
    // Steps a second at full walking speed.
    float stepRate = 6.0f;

    void LateUpdate() override;

private:
    float phase_ = 0.0f;
};

}  // namespace lodestar
