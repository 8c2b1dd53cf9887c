/*
 * Maps a mining state to its enumerator's spelling through a switch that returns string literals,
 * so the caller gets a pointer that stays valid and must not be freed.
 */
#include "movement/CharacterMineState.h"

namespace lodestar {

const char* CharacterMineStateName(CharacterMineState state) {
    switch (state) {
        case CharacterMineState::NONE:
            return "NONE";
        case CharacterMineState::IDLE:
            return "IDLE";
        case CharacterMineState::MINEFORWARD:
            return "MINEFORWARD";
        case CharacterMineState::MINEUP:
            return "MINEUP";
        case CharacterMineState::MINEDOWN:
            return "MINEDOWN";
        case CharacterMineState::CLIMBMINERIGHT:
            return "CLIMBMINERIGHT";
        case CharacterMineState::CLIMBMINELEFT:
            return "CLIMBMINELEFT";
        case CharacterMineState::CLIMBMINEUP:
            return "CLIMBMINEUP";
        case CharacterMineState::MINELASERFORWARD:
            return "MINELASERFORWARD";
        case CharacterMineState::MINELASERUP:
            return "MINELASERUP";
        case CharacterMineState::MINELASERDOWN:
            return "MINELASERDOWN";
        case CharacterMineState::CLIMBMINELASERRIGHT:
            return "CLIMBMINELASERRIGHT";
        case CharacterMineState::CLIMBMINELASERLEFT:
            return "CLIMBMINELASERLEFT";
    }
    // Reached by a number that matches no case, such as 15 cast to the enum. With no default in
    // the switch, a compiler can warn when a new enumerator lacks its case.
    return "?";
}

}  // namespace lodestar
