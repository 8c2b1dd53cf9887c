/*
 * Polls the keyboard each frame and rewrites the input values. Buttons and axes are cleared first
 * and raised again only while their key asks for it, whereas head look and the last walking side
 * carry over between frames.
 */
#include "movement/SimpleCharacterInput.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace lodestar {

namespace {

// Keyboard input walks at half deflection.
constexpr float kKeyX = 0.5f;
// Head look per second while up or down is held, and back toward level without them.
constexpr float kHeadLookRate = 3.0f;

}  // namespace

void SimpleCharacterInput::Update() {
    DieWhileDebugKeyHeld();

    // These resets are what make a press last a single frame.
    SetJumpButtonHeld(false);
    SetJumpButtonDown(false);
    SetJetpackButtonHeld(false);
    SetJetpackButtonDown(false);
    SetMineButtonHeld(false);
    SetMineButtonDown(false);
    SetDropFromPlatform(false);
    SetElevatorDown(false);
    SetElevatorUp(false);
    SetX(0.0f);
    SetY(0.0f);

    bool right = Input::GetKey("d") || Input::GetKey("right");
    bool left = Input::GetKey("a") || Input::GetKey("left");
    if (right && !left) {
        SetX(kKeyX);
        movingDirection = 1;
    } else if (left && !right) {
        SetX(-kKeyX);
        movingDirection = -1;
    } else if (left && right) {
        // With D held and A added, movingDirection is still 1, so x stays 0.5. If both go down in
        // the same frame, the side used last decides.
        SetX(static_cast<float>(movingDirection) * kKeyX);
    }

    if (Input::GetKey("o")) SetElevatorUp(true);
    if (Input::GetKey("l")) SetElevatorDown(true);

    // At a frame time of 0.02 s this is 0.06, so level to full look takes about a third of a
    // second.
    float look = kHeadLookRate * Time::deltaTime();
    bool down = Input::GetKey("s") || Input::GetKey("down");
    // Up wins over down for y and head look, but down still counts in the drop test under Space.
    if (Input::GetKey("w") || Input::GetKey("up")) {
        SetHeadLookY(Mathf::Min(headLookY() + look, 1.0f));
        SetY(1.0f);
    } else if (down) {
        SetHeadLookY(Mathf::Max(headLookY() - look, -1.0f));
        SetY(-1.0f);
        if (!jumpAndDownForDrop) SetDropFromPlatform(true);
    } else if (headLookY() > 0.0f) {
        // The clamp stops the return at level: from 0.04 a step of 0.06 gives 0, not -0.02.
        SetHeadLookY(Mathf::Max(headLookY() - look, 0.0f));
    } else if (headLookY() < 0.0f) {
        SetHeadLookY(Mathf::Min(headLookY() + look, 0.0f));
    }

    if (Input::GetKey(KeyCode::Space)) {
        SetJumpButtonHeld(true);
        if (Input::GetKeyDown(KeyCode::Space)) {
            // A drop raises no jump press, though the held flag is set either way.
            if (jumpAndDownForDrop && down)
                SetDropFromPlatform(true);
            else
                SetJumpButtonDown(true);
        }
    }

    if (Input::GetKey(KeyCode::RightShift)) {
        SetMineButtonHeld(true);
        if (Input::GetKeyDown(KeyCode::RightShift)) SetMineButtonDown(true);
    }

    if (Input::GetKey("j")) {
        SetJetpackButtonHeld(true);
        if (Input::GetKeyDown("j")) SetJetpackButtonDown(true);
    }
}

}  // namespace lodestar
