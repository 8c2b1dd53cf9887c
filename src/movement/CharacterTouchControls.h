#pragma once

#include "movement/RaycastCharacterInput.h"
#include "platform/core/Vector2.h"
#include "platform/input/Touch.h"

#include <cstdint>

namespace lodestar {

struct PointerEventData;

// The player's input on a touch screen, in two schemes chosen by UIManager_HUD::tapControls: an
// on-screen stick with buttons, or a finger held on the screen whose position picks the direction (a
// double tap there places a ladder or a support). It also latches the jetpack on a double tap and
// times the mining laser's normal and charged shots. The level binds the on-screen controls to the
// handlers by name.
class CharacterTouchControls : public RaycastCharacterInput {
public:
    // Pushing the stick down does not ask to drop through a platform.
    bool jumpAndDownForDrop = false;
    // Carried: the handlers read the scheme from the heads-up display.
    bool tapControls = false;
    // The tracked finger's touch this frame, and its id (-1: none).
    Touch tapTouch;
    int32_t touchID = -1;
    // Re-armed by an odd tap count, so one double tap places one item.
    bool canDoubleTap = true;
    // A second jetpack press within this many seconds latches it.
    float doubleTapTimeout = 0.25f;
    float doubleTapTimer = 0.0f;
    float mineLaserHeldTimer = 0.0f;
    float mineLaserUpTimer = 0.0f;
    float mineLaserChargeTimer = 0.0f;
    // The laser flags outlive the release by this long, so the laser state stays on screen.
    float mineLaserUpTimeout = 0.25f;
    // A full charge takes this long once charging has started...
    float mineLaserChargeTimeout = 2.0f;
    // ...which it does after the button has been held this long.
    float mineLaserChargeStartTimeout = 0.25f;
    bool mineLaserButtonUp = false;
    bool mineLaserFullyCharged = false;

    void MineButtonDown();
    void MineButtonPress();
    void MineButtonUp();
    void MineLaserButtonDown();
    void MineLaserButtonPress();
    // Fires the shot.
    void MineLaserButtonUp();
    // Unlatches a latched jetpack instead of jumping.
    void JumpButtonDown();
    void JumpButtonPress();
    void JumpButtonUp();
    void JetpackButtonDown();
    void JetpackButtonPress();
    void JetpackButtonUp();
    void ElevatorUpButtonDown();
    void ElevatorUpButtonUp();
    void ElevatorDnButtonDown();
    void ElevatorDnButtonUp();
    // The stick's value, -1..1 per axis; deflections up to 0.4 count as none.
    void JoystickMove(Vector2 move);
    void JoystickMoveEnd();
    // The tap surface, in the tap scheme only.
    void PointerDown(const PointerEventData& pointer);
    void PointerUp();
    void JetpackOff();

    void Update() override;

private:
    bool TapScheme() const;
    void TapToMove();
};

}  // namespace lodestar
