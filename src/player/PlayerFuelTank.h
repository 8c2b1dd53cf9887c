#pragma once

#include "platform/core/Component.h"
#include "player/GearLevels.h"

namespace lodestar {

// The jetpack's fuel: flying costs a fixed amount per frame. Running dry uses a held fuel refill, or
// switches the jetpack off until the next refill or upgrade.
class PlayerFuelTank : public Component {
public:
    // Starts after PlayerManager, whose level load fills the tanks.
    static constexpr int kExecutionOrder = 20;

    static constexpr float FUELTANK_STARTING_SIZE = 100.0f;
    static constexpr float FUELTANK_UPGRADE_SIZE_INCREMENT = 50.0f;

    FuelTankLevel_ENUM currFuelTankLevel = FuelTankLevel_ENUM::Level1;
    float currFuelTankSize = FUELTANK_STARTING_SIZE;
    float fuelRemaining = FUELTANK_STARTING_SIZE;
    float moveDecrement = 0.5f;

    bool CanUpgradeFuelTank() const;
    bool UpgradeFuelTank();
    void SetFuelTankUpgradeLevel(FuelTankLevel_ENUM level);
    static float GetFuelTankSizeFromLevel(FuelTankLevel_ENUM level);

    void DecrementFuelMove() { DecrementFuel(moveDecrement); }
    // Spends the amount; exactly empty already counts as empty.
    void DecrementFuel(float amount);
    // Fills the tank (with the refill sound unless it was full) and switches the jetpack on.
    void RefillFuelTank();
    float GetFuelRemainingPercentage() const { return fuelRemaining / currFuelTankSize * 100.0f; }

    void Start() override;
};

}  // namespace lodestar
