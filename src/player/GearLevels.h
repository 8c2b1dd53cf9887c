#pragma once

#include "platform/core/Log.h"

#include <cstdint>
#include <string>

namespace lodestar {

// The six gear tracks share one shape: ten levels, Level1 (0) to Level9 (8) and _MaxLevel (9), the
// fully upgraded track. Each is saved as its enumeration value.
enum class BackpackLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };
enum class O2TankLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };
enum class FuelTankLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };
enum class FlashlightLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };
enum class PrecisionLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };
enum class StrengthLevel_ENUM : int32_t { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, _MaxLevel };

// The highest level of every track.
inline constexpr int32_t kMaxGearLevel = 9;

// "Level1" ... "Level9", "_MaxLevel", as the upgrade log names a level.
std::string GearLevelName(int32_t level);

template <class Level>
bool CanUpgradeGear(Level level) {
    return static_cast<int32_t>(level) < kMaxGearLevel;
}

// One step up a track, the same for all six: refused (and logged) at the top; else `set` gets the new
// level (the derived value and the gear's own extra step) and the step is logged.
template <class Level, class Set>
bool UpgradeGear(Level level, const std::string& gearName, Set set) {
    if (!CanUpgradeGear(level)) {
        Log::Info("Cannot Upgrade " + gearName);
        return false;
    }
    auto next = static_cast<int32_t>(level) + 1;
    set(static_cast<Level>(next));
    Log::Info("Upgraded " + gearName + " to " + GearLevelName(next));
    return true;
}

}  // namespace lodestar
