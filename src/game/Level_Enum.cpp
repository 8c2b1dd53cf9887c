/*
 * Turns a level number into its enumerator's name. It takes an int, so a number outside the enum
 * is accepted too and comes back as digits: 9 gives "9".
 */
#include "game/Level_Enum.h"

namespace lodestar {

std::string Level_EnumName(int level) {
    switch (level) {
        case Meteor: return "Meteor";
        case Moon: return "Moon";
        case Star: return "Star";
        case Ice: return "Ice";
        case Cheese: return "Cheese";
        case Mars: return "Mars";
        case _NUM_LEVELS: return "_NUM_LEVELS";
        case _LevelSelect: return "_LevelSelect";
        default: return std::to_string(level);
    }
}

}  // namespace lodestar
