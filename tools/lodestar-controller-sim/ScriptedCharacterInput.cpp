/*
 * Feeds one script frame per Update to the character's axes and buttons, remembering the last
 * frame to find new presses, and goes idle once the script runs out.
 */
#include "ScriptedCharacterInput.h"

namespace lodestar {

void ScriptedCharacterInput::Update() {
    ControllerScript::Inputs now = frame_ < script.frames.size() ? script.frames[frame_] : ControllerScript::Inputs();
    ++frame_;
    // Opposite keys cancel to 0.
    SetX((now.right ? 1.0f : 0.0f) - (now.left ? 1.0f : 0.0f));
    SetY((now.up ? 1.0f : 0.0f) - (now.down ? 1.0f : 0.0f));
    SetJumpButtonHeld(now.jump);
    SetJumpButtonDown(now.jump && !previous_.jump);
    SetJetpackButtonHeld(now.jetpack);
    SetMineButtonHeld(now.mine);
    SetMineButtonDown(now.mine && !previous_.mine);
    previous_ = now;
}

}  // namespace lodestar
