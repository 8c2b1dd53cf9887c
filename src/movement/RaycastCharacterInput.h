#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Base of every input source: the values the character controller reads each step. Sources only set
// them; the accessors are virtual so a source may compute one instead.
class RaycastCharacterInput : public Component {
public:
    // Sources update before platforms move and before the controller's late-update step.
    static constexpr int kExecutionOrder = -30;

    virtual float x() const { return x_; }
    virtual void SetX(float value) { x_ = value; }
    virtual float y() const { return y_; }
    virtual void SetY(float value) { y_ = value; }
    virtual float headLookY() const { return headLookY_; }
    virtual void SetHeadLookY(float value) { headLookY_ = value; }
    virtual bool jumpButtonHeld() const { return jumpButtonHeld_; }
    virtual void SetJumpButtonHeld(bool value) { jumpButtonHeld_ = value; }
    virtual bool jumpButtonDown() const { return jumpButtonDown_; }
    virtual void SetJumpButtonDown(bool value) { jumpButtonDown_ = value; }
    virtual bool jetpackButtonHeld() const { return jetpackButtonHeld_; }
    virtual void SetJetpackButtonHeld(bool value) { jetpackButtonHeld_ = value; }
    virtual bool jetpackToggleOn() const { return jetpackToggleOn_; }
    virtual void SetJetpackToggleOn(bool value) { jetpackToggleOn_ = value; }
    virtual bool mineButtonHeld() const { return mineButtonHeld_; }
    virtual void SetMineButtonHeld(bool value) { mineButtonHeld_ = value; }
    virtual bool mineButtonDown() const { return mineButtonDown_; }
    virtual void SetMineButtonDown(bool value) { mineButtonDown_ = value; }
    virtual bool mineLaserButtonHeld() const { return mineLaserButtonHeld_; }
    virtual void SetMineLaserButtonHeld(bool value) { mineLaserButtonHeld_ = value; }
    virtual bool mineLaserButtonDown() const { return mineLaserButtonDown_; }
    virtual void SetMineLaserButtonDown(bool value) { mineLaserButtonDown_ = value; }

    // Drops the pending jump: a platform drop must not also jump.
    virtual void CancelJump();

protected:
    RaycastCharacterInput() = default;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float headLookY_ = 0.0f;
    bool jumpButtonHeld_ = false;
    bool jumpButtonDown_ = false;
    bool jetpackButtonHeld_ = false;
    bool jetpackToggleOn_ = false;
    bool mineButtonHeld_ = false;
    bool mineButtonDown_ = false;
    bool mineLaserButtonHeld_ = false;
    bool mineLaserButtonDown_ = false;
};

}  // namespace lodestar
