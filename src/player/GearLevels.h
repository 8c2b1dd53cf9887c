#pragma once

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

}  // namespace lodestar
