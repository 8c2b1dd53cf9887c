#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Base of every input source: the values the character controller, the platforms, the elevator car
// and the animators read each frame. Sources only set them; the accessors are virtual so a source may
// compute one instead.
class RaycastCharacterInput : public Component {
public:
    // Sources update before platforms move and before the controller's late-update step.
    static constexpr int kExecutionOrder = -30;

    // -1..1 (the keyboard gives ±0.5, a running TouchController up to ±2).
    virtual float x() const { return x_; }
    virtual void SetX(float value) { x_ = value; }
    // -1..1; below 0 asks to go down.
    virtual float y() const { return y_; }
    virtual void SetY(float value) { y_ = value; }
    // How far the character looks up or down, -1..1.
    virtual float headLookY() const { return headLookY_; }
    virtual void SetHeadLookY(float value) { headLookY_ = value; }
    virtual bool jumpButtonHeld() const { return jumpButtonHeld_; }
    virtual void SetJumpButtonHeld(bool value) { jumpButtonHeld_ = value; }
    // Pressed this frame.
    virtual bool jumpButtonDown() const { return jumpButtonDown_; }
    virtual void SetJumpButtonDown(bool value) { jumpButtonDown_ = value; }
    virtual bool jetpackButtonHeld() const { return jetpackButtonHeld_; }
    virtual void SetJetpackButtonHeld(bool value) { jetpackButtonHeld_ = value; }
    // Latched on by a double tap: the jetpack hovers without a held button.
    virtual bool jetpackToggleOn() const { return jetpackToggleOn_; }
    virtual void SetJetpackToggleOn(bool value) { jetpackToggleOn_ = value; }
    virtual bool jetpackButtonDown() const { return jetpackButtonDown_; }
    virtual void SetJetpackButtonDown(bool value) { jetpackButtonDown_ = value; }
    virtual bool mineButtonHeld() const { return mineButtonHeld_; }
    virtual void SetMineButtonHeld(bool value) { mineButtonHeld_ = value; }
    // Pressed this frame; in the tap scheme, mining while moving (auto-mine).
    virtual bool mineButtonDown() const { return mineButtonDown_; }
    virtual void SetMineButtonDown(bool value) { mineButtonDown_ = value; }
    // Carried: no source sets it and nothing reads it.
    virtual bool swimButtonDown() const { return swimButtonDown_; }
    virtual void SetSwimButtonDown(bool value) { swimButtonDown_ = value; }
    // Raised by the sources when down asks to drop through a platform; nothing reads it.
    virtual bool dropFromPlatform() const { return dropFromPlatform_; }
    virtual void SetDropFromPlatform(bool value) { dropFromPlatform_ = value; }
    virtual bool elevatorDown() const { return elevatorDown_; }
    virtual void SetElevatorDown(bool value) { elevatorDown_ = value; }
    virtual bool elevatorUp() const { return elevatorUp_; }
    virtual void SetElevatorUp(bool value) { elevatorUp_ = value; }
    // The touch source keeps it set for a quarter second after the release.
    virtual bool mineLaserButtonHeld() const { return mineLaserButtonHeld_; }
    virtual void SetMineLaserButtonHeld(bool value) { mineLaserButtonHeld_ = value; }
    virtual bool mineLaserButtonDown() const { return mineLaserButtonDown_; }
    virtual void SetMineLaserButtonDown(bool value) { mineLaserButtonDown_ = value; }

    // Drops the pending jump: a platform drop must not also jump.
    virtual void CancelJump();

protected:
    RaycastCharacterInput() = default;
    // The debug kill: while R is held, and only with the setting "debugKeys" on, the player's
    // character dies into the ragdoll.
    static void DieWhileDebugKeyHeld();

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float headLookY_ = 0.0f;
    bool jumpButtonHeld_ = false;
    bool jumpButtonDown_ = false;
    bool jetpackButtonHeld_ = false;
    bool jetpackToggleOn_ = false;
    bool jetpackButtonDown_ = false;
    bool mineButtonHeld_ = false;
    bool mineButtonDown_ = false;
    bool swimButtonDown_ = false;
    bool dropFromPlatform_ = false;
    bool elevatorDown_ = false;
    bool elevatorUp_ = false;
    bool mineLaserButtonHeld_ = false;
    bool mineLaserButtonDown_ = false;
};

}  // namespace lodestar
