/*
 * Names a gear level for the log: 0 gives "Level1", 8 gives "Level9", and a value outside the
 * track its plain number.
 */
#include "player/GearLevels.h"

namespace lodestar {

std::string GearLevelName(int32_t level) {
    if (level == kMaxGearLevel) return "_MaxLevel";
    if (level >= 0 && level < kMaxGearLevel) return "Level" + std::to_string(level + 1);
    return std::to_string(level);
}

}  // namespace lodestar
