#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class RaycastCharacterController;

// Logs every state change of a character: "JUMPING(IDLE)", and "MINE: MINEFORWARD(IDLE)" for swings.
class AnimationLogger : public Component {
public:
    // The controller on this object when not set.
    Ref<RaycastCharacterController> controller;

    void Start() override;
};

}  // namespace lodestar
