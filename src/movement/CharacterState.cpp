/*
 * Maps a movement state to its enumerator's spelling. The result points to a string literal, so it
 * needs no freeing, stays valid for the whole run and is never null, even for a number outside the
 * enum.
 */
#include "movement/CharacterState.h"

namespace lodestar {

const char* CharacterStateName(CharacterState state) {
    // A switch rather than an indexed table, because the numbers are sparse and start at -1:
    // WALKING is 10, STUNNED is 1000. Renumbering a state leaves its name intact, but a renamed or
    // added one needs its case edited here.
    switch (state) {
        case CharacterState::NONE:
            return "NONE";
        case CharacterState::IDLE:
            return "IDLE";
        case CharacterState::WALKING:
            return "WALKING";
        case CharacterState::RUNNING:
            return "RUNNING";
        case CharacterState::SLIDING:
            return "SLIDING";
        case CharacterState::AIRBORNE:
            return "AIRBORNE";
        case CharacterState::FALLING:
            return "FALLING";
        case CharacterState::FALLING_PARACHUTE:
            return "FALLING_PARACHUTE";
        case CharacterState::AIRBORNE_CROUCH:
            return "AIRBORNE_CROUCH";
        case CharacterState::WALL_SLIDING:
            return "WALL_SLIDING";
        case CharacterState::CROUCHING:
            return "CROUCHING";
        case CharacterState::CROUCH_SLIDING:
            return "CROUCH_SLIDING";
        case CharacterState::HOLDING:
            return "HOLDING";
        case CharacterState::CLIMBING:
            return "CLIMBING";
        case CharacterState::CLIMB_TOP_OF_LADDER_UP:
            return "CLIMB_TOP_OF_LADDER_UP";
        case CharacterState::CLIMB_TOP_OF_LADDER_DOWN:
            return "CLIMB_TOP_OF_LADDER_DOWN";
        case CharacterState::LEDGE_HANGING:
            return "LEDGE_HANGING";
        case CharacterState::LEDGE_CLIMBING:
            return "LEDGE_CLIMBING";
        case CharacterState::LEDGE_CLIMB_FINISHED:
            return "LEDGE_CLIMB_FINISHED";
        case CharacterState::ROPE_CLIMBING:
            return "ROPE_CLIMBING";
        case CharacterState::ROPE_HANGING:
            return "ROPE_HANGING";
        case CharacterState::ROPE_SWING:
            return "ROPE_SWING";
        case CharacterState::SWIMMING:
            return "SWIMMING";
        case CharacterState::JUMPING:
            return "JUMPING";
        case CharacterState::DOUBLE_JUMPING:
            return "DOUBLE_JUMPING";
        case CharacterState::WALL_JUMPING:
            return "WALL_JUMPING";
        case CharacterState::PUSHING:
            return "PUSHING";
        case CharacterState::PULLING:
            return "PULLING";
        case CharacterState::JETPACK:
            return "JETPACK";
        case CharacterState::STUNNED:
            return "STUNNED";
    }
    // Stands after the switch instead of in a default case, so compilers that check enum switches
    // can still report a forgotten state. A cast number between two states, such as 15, ends up
    // here.
    return "?";
}

}  // namespace lodestar
