#include "movement/TouchControlsKeyboard.h"

#include "movement/CharacterTouchControls.h"
#include "platform/input/Input.h"

namespace lodestar {

namespace {

using Handler = void (CharacterTouchControls::*)();

// A key as an on-screen button: down once, press on every later frame while held, up on release.
void AsButton(CharacterTouchControls& touch, KeyCode key, Handler down, Handler press, Handler up) {
    if (Input::GetKeyDown(key))
        (touch.*down)();
    else if (Input::GetKey(key) && press != nullptr)
        (touch.*press)();
    if (Input::GetKeyUp(key)) (touch.*up)();
}

}  // namespace

void TouchControlsKeyboard::Update() {
    if (!touchControls) return;
    CharacterTouchControls& touch = *touchControls;
    using T = CharacterTouchControls;

    bool right = Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow);
    bool left = Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow);
    bool up = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow);
    bool down = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow);
    if (right || left || up || down) {
        float x = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
        float y = (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
        touch.JoystickMove(Vector2(x, y));
        steering_ = true;
    } else if (steering_) {
        // Only the keys' own release lets go, so the on-screen stick is left alone otherwise.
        touch.JoystickMoveEnd();
        steering_ = false;
    }

    AsButton(touch, KeyCode::Space, &T::JumpButtonDown, &T::JumpButtonPress, &T::JumpButtonUp);
    AsButton(touch, KeyCode::J, &T::JetpackButtonDown, &T::JetpackButtonPress, &T::JetpackButtonUp);
    AsButton(touch, KeyCode::K, &T::MineLaserButtonDown, &T::MineLaserButtonPress, &T::MineLaserButtonUp);
    AsButton(touch, KeyCode::O, &T::ElevatorUpButtonDown, nullptr, &T::ElevatorUpButtonUp);
    AsButton(touch, KeyCode::L, &T::ElevatorDnButtonDown, nullptr, &T::ElevatorDnButtonUp);

    // The pickaxe as the joystick scheme's mine button does it, in either scheme: in the tap scheme
    // the on-screen button only toggles auto-mine, which would leave the keyboard no way to dig.
    if (Input::GetKeyDown(KeyCode::RightShift)) {
        touch.SetMineButtonDown(true);
    } else if (Input::GetKey(KeyCode::RightShift)) {
        touch.SetMineButtonDown(false);
        touch.SetMineButtonHeld(true);
    }
    if (Input::GetKeyUp(KeyCode::RightShift)) {
        touch.SetMineButtonDown(false);
        touch.SetMineButtonHeld(false);
    }
}

}  // namespace lodestar
