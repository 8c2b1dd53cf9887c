#include "movement/TouchControlsKeyboard.h"

#include "movement/CharacterTouchControls.h"
#include "platform/input/Input.h"

namespace lodestar {

namespace {

// A key as an on-screen button: down once, press on every later frame while held, up on release.
template <class Down, class Press, class Up>
void AsButton(KeyCode key, Down down, Press press, Up up) {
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

    bool right = Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow);
    bool left = Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow);
    bool up = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
    bool down = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
    if (right || left || up || down) {
        touch.JoystickMove(Vector2((right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)));
        steering_ = true;
    } else if (steering_) {
        // Only the keys' own release lets go, so the on-screen stick is left alone otherwise.
        touch.JoystickMoveEnd();
        steering_ = false;
    }

    AsButton(KeyCode::Space, [&] { touch.JumpButtonDown(); }, [&] { touch.JumpButtonPress(); }, [&] { touch.JumpButtonUp(); });
    AsButton(KeyCode::J, [&] { touch.JetpackButtonDown(); }, [&] { touch.JetpackButtonPress(); },
             [&] { touch.JetpackButtonUp(); });
    AsButton(KeyCode::K, [&] { touch.MineLaserButtonDown(); }, [&] { touch.MineLaserButtonPress(); },
             [&] { touch.MineLaserButtonUp(); });
    AsButton(KeyCode::O, [&] { touch.ElevatorUpButtonDown(); }, [] {}, [&] { touch.ElevatorUpButtonUp(); });
    AsButton(KeyCode::L, [&] { touch.ElevatorDnButtonDown(); }, [] {}, [&] { touch.ElevatorDnButtonUp(); });
    // The pickaxe as the joystick scheme's mine button, in either scheme: in the tap scheme the
    // on-screen button only toggles auto-mine, which would leave the keyboard no way to dig.
    AsButton(
        KeyCode::RightShift,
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
