#include "player/PlayerStrength.h"

#include "platform/core/Log.h"

namespace lodestar {

bool PlayerStrength::CanUpgradeStrength() const { return static_cast<int32_t>(currStrengthLevel) != kMaxGearLevel; }

bool PlayerStrength::UpgradeStrength() {
    if (!CanUpgradeStrength()) {
        Log::Info("Cannot Upgrade Strength");
        return false;
    }
    SetStrengthUpgradeLevel(static_cast<StrengthLevel_ENUM>(static_cast<int32_t>(currStrengthLevel) + 1));
    Log::Info("Upgraded Strength to " + GearLevelName(static_cast<int32_t>(currStrengthLevel)));
    return true;
}

void PlayerStrength::SetStrengthUpgradeLevel(StrengthLevel_ENUM level) {
    currStrengthLevel = level;
    currStrength = GetStrengthFromLevel(level);
}

int32_t PlayerStrength::GetStrengthFromLevel(StrengthLevel_ENUM level) {
    return STRENGTH_STARTING_SIZE + STRENGTH_UPGRADE_SIZE_INCREMENT * static_cast<int32_t>(level);
}

void PlayerStrength::Start() { currStrength = GetStrengthFromLevel(currStrengthLevel); }

}  // namespace lodestar
