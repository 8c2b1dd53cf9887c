#pragma once

#include <cstdint>

namespace lodestar {

// The gear track chosen in the shop's upgrade tab.
enum class UpgradeableItem_Enum : int32_t {
    O2Tank = 0,
    Backpack = 1,
    FlashLight = 2,
    Precision = 3,
    Strength = 4,
    FuelTank = 5,
    _NUM_UPGRADES = 6,
};

}  // namespace lodestar
