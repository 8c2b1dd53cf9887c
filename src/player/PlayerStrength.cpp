/*
 * Ties the strike strength to the gear level: the setter writes both together, and Start works the
 * strength out again from whatever level is held.
 */
#include "player/PlayerStrength.h"

namespace lodestar {

bool PlayerStrength::CanUpgradeStrength() const { return CanUpgradeGear(currStrengthLevel); }

bool PlayerStrength::UpgradeStrength() {
    return UpgradeGear(currStrengthLevel, "Strength", [this](auto level) { SetStrengthUpgradeLevel(level); });
}

void PlayerStrength::SetStrengthUpgradeLevel(StrengthLevel_ENUM level) {
    currStrengthLevel = level;
    currStrength = GetStrengthFromLevel(level);
}

// Linear in the enum's number: 3 gives 1 + 1 * 3 = 4.
int32_t PlayerStrength::GetStrengthFromLevel(StrengthLevel_ENUM level) {
    return STRENGTH_STARTING_SIZE + STRENGTH_UPGRADE_SIZE_INCREMENT * static_cast<int32_t>(level);
}

void PlayerStrength::Start() { currStrength = GetStrengthFromLevel(currStrengthLevel); }

}  // namespace lodestar
