#pragma once

#include <cstdint>

namespace lodestar {

// The character's looks; one skin for all slots, kept in the global file.
enum class CharacterSkin_ENUM : int32_t {
    Default = 0,
    Robot = 1,
    Pirate = 2,
    Ninja = 3,
    Zombie = 4,
    Alien = 5,
    DefaultFemale = 6,
    Num_Skins = 7,
};

}  // namespace lodestar
