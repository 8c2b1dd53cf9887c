#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// The oxygen tank: moving and jumping cost a fixed amount per frame.
class PlayerO2Tank : public Component {
public:
    // Starts after PlayerManager, whose level load fills the tanks.
    static constexpr int kExecutionOrder = 20;

    float currO2TankSize = 150.0f;
    float O2Remaining = 150.0f;
    float moveDecrement = 0.05f;
    float jumpDecrement = 2.0f;

    void DecrementO2Move() { DecrementO2(moveDecrement); }
    void DecrementO2Jump() { DecrementO2(jumpDecrement); }
    // Spends the amount; the tank never reads below empty.
    void DecrementO2(float amount);
};

}  // namespace lodestar
