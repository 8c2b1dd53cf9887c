#pragma once

#include <string>

namespace lodestar {

// The worlds; the number is also the level index in level-file names and progress tags.
enum Level_Enum : int {
    Meteor = 0,
    Moon = 1,
    Star = 2,
    Ice = 3,
    Cheese = 4,
    Mars = 5,
    _NUM_LEVELS = 6,
    _LevelSelect = 7,
};

// "Meteor" ... "Mars", as analytics sends the world; the sentinels by their own names.
std::string Level_EnumName(int level);

}  // namespace lodestar
