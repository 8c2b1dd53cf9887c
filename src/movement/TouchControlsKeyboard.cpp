#include "movement/TouchControlsKeyboard.h"

#include "movement/CharacterTouchControls.h"
#include "platform/input/Input.h"

namespace lodestar {

namespace {

// A key as an on-screen button: down once, press on every later frame while held, up on release.
template <class Down, class Press, class Up>
void AsButton(std::string_view key, Down down, Press press, Up up) {
    if (Input::GetKeyDown(key))
        down();
    else if (Input::GetKey(key))
        press();
    if (Input::GetKeyUp(key)) up();
}

}  // namespace

void TouchControlsKeyboard::Update() {
    if (!touchControls) return;
    CharacterTouchControls& touch = *touchControls;

    bool right = Input::GetKey("d") || Input::GetKey("right");
    bool left = Input::GetKey("a") || Input::GetKey("left");
    bool up = Input::GetKey("w") || Input::GetKey("up");
    bool down = Input::GetKey("s") || Input::GetKey("down");
    if (right || left || up || down) {
        touch.JoystickMove(Vector2((right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)));
        steering_ = true;
    } else if (steering_) {
        // Only the keys' own release lets go, so the on-screen stick is left alone otherwise.
        touch.JoystickMoveEnd();
        steering_ = false;
    }

    AsButton("space", [&] { touch.JumpButtonDown(); }, [&] { touch.JumpButtonPress(); }, [&] { touch.JumpButtonUp(); });
    AsButton("j", [&] { touch.JetpackButtonDown(); }, [&] { touch.JetpackButtonPress(); },
             [&] { touch.JetpackButtonUp(); });
    AsButton("k", [&] { touch.MineLaserButtonDown(); }, [&] { touch.MineLaserButtonPress(); },
             [&] { touch.MineLaserButtonUp(); });
    AsButton("o", [&] { touch.ElevatorUpButtonDown(); }, [] {}, [&] { touch.ElevatorUpButtonUp(); });
    AsButton("l", [&] { touch.ElevatorDnButtonDown(); }, [] {}, [&] { touch.ElevatorDnButtonUp(); });
    // The pickaxe as the joystick scheme's mine button, in either scheme: in the tap scheme the
    // on-screen button only toggles auto-mine, which would leave the keyboard no way to dig.
    AsButton(
        "right shift",
        [&] { touch.SetMineButtonDown(true); },
        [&] {
            touch.SetMineButtonDown(false);
            touch.SetMineButtonHeld(true);
        },
        [&] {
            touch.SetMineButtonDown(false);
            touch.SetMineButtonHeld(false);
        });
}

}  // namespace lodestar
