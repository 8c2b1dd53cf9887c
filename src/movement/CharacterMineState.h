#pragma once

#include <cstdint>

namespace lodestar {

// The controller's mining sub-states: the pickaxe swings, then the laser shots.
enum class CharacterMineState : int32_t {
    NONE = -1,
    IDLE = 0,
    MINEFORWARD = 10,
    MINEUP = 20,
    MINEDOWN = 30,
    CLIMBMINERIGHT = 40,
    CLIMBMINELEFT = 50,
    CLIMBMINEUP = 60,
    MINELASERFORWARD = 100,
    MINELASERUP = 110,
    MINELASERDOWN = 120,
    CLIMBMINELASERRIGHT = 130,
    CLIMBMINELASERLEFT = 140,
};

// The enumerator's own name ("MINEFORWARD"); "?" for a value outside the list.
const char* CharacterMineStateName(CharacterMineState state);

}  // namespace lodestar
