#include "player/PlayerPrecision.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace lodestar {

bool PlayerPrecision::CanUpgradePrecision() const { return static_cast<int32_t>(currPrecisionLevel) != kMaxGearLevel; }

bool PlayerPrecision::UpgradePrecision() {
    if (!CanUpgradePrecision()) {
        Log::Info("Cannot Upgrade Precision");
        return false;
    }
    SetPrecisionUpgradeLevel(static_cast<PrecisionLevel_ENUM>(static_cast<int32_t>(currPrecisionLevel) + 1));
    Log::Info("Upgraded Precision to " + GearLevelName(static_cast<int32_t>(currPrecisionLevel)));
    return true;
}

void PlayerPrecision::SetPrecisionUpgradeLevel(PrecisionLevel_ENUM level) {
    currPrecisionLevel = level;
    currPrecisionMultiplier = GetPrecisionSizeFromLevel(level);
}

float PlayerPrecision::GetPrecisionSizeFromLevel(PrecisionLevel_ENUM level) {
    return PRECISION_STARTING_SIZE + PRECISION_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

bool PlayerPrecision::RollPrecisionDice() const {
    return static_cast<int32_t>(currPrecisionLevel) >= Random::Range(1, 10);
}

void PlayerPrecision::Start() { currPrecisionMultiplier = GetPrecisionSizeFromLevel(currPrecisionLevel); }

}  // namespace lodestar
