#pragma once

#include "platform/core/Component.h"
#include "player/UpgradeableItem_Enum.h"

namespace lodestar {

// Buys the next level of a gear track in the shop, and keeps the six levels with the slot.
class PlayerUpgrades : public Component {
public:
    // Refused with "Negative" at level 9, for the fuel tank without the jetpack and when the credits
    // are short (then the not-enough-credits window opens too). With infinite credits the level is free.
    bool Buy(UpgradeableItem_Enum item);
    void SaveUpgrades();
    // A track whose level is absent from the slot stays as it is.
    void LoadUpgrades();
};

}  // namespace lodestar
