#pragma once

#include "ControllerScript.h"
#include "movement/RaycastCharacterInput.h"

#include <cstddef>

namespace lodestar {

// Plays a script as if keys were held: a press is "down" on its first frame and "held" on every frame.
class ScriptedCharacterInput : public RaycastCharacterInput {
public:
    ControllerScript script;

    void Update() override;

private:
    size_t frame_ = 0;
    ControllerScript::Inputs previous_;
};

}  // namespace lodestar
