/*
 * Keeps the multiplier in step with the precision level and rolls the dice, which read the level
 * and not the multiplier.
 */
#include "player/PlayerPrecision.h"

#include "platform/core/Random.h"

namespace lodestar {

bool PlayerPrecision::CanUpgradePrecision() const { return CanUpgradeGear(currPrecisionLevel); }

bool PlayerPrecision::UpgradePrecision() {
    return UpgradeGear(currPrecisionLevel, "Precision", [this](auto level) { SetPrecisionUpgradeLevel(level); });
}

void PlayerPrecision::SetPrecisionUpgradeLevel(PrecisionLevel_ENUM level) {
    currPrecisionLevel = level;
    currPrecisionMultiplier = GetPrecisionSizeFromLevel(level);
}

float PlayerPrecision::GetPrecisionSizeFromLevel(PrecisionLevel_ENUM level) {
    // A level value of 3 gives 1.0 + 0.1 * 3 = 1.3.
    return PRECISION_STARTING_SIZE + PRECISION_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

bool PlayerPrecision::RollPrecisionDice() const {
    // The upper bound is left out of the draw. At a level value of 3, the draws 1, 2 and 3 succeed
    // and 4 to 9 fail.
    return static_cast<int32_t>(currPrecisionLevel) >= Random::Range(1, 10);
}

void PlayerPrecision::Start() { currPrecisionMultiplier = GetPrecisionSizeFromLevel(currPrecisionLevel); }

}  // namespace lodestar
