#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The jetpack's fuel: flying costs a fixed amount per frame.
class PlayerFuelTank : public Component {
public:
    // Starts after PlayerManager, whose level load fills the tanks.
    static constexpr int kExecutionOrder = 20;

    float currFuelTankSize = 100.0f;
    float fuelRemaining = 100.0f;
    float moveDecrement = 0.5f;

    void DecrementFuelMove() { DecrementFuel(moveDecrement); }
    // Spends the amount; the tank never reads below empty.
    void DecrementFuel(float amount);
};

}  // namespace lodestar
