#pragma once

#include <cstdint>

namespace lodestar {

// The controller's movement states. The number is also the priority: a higher state outbids a lower
// one proposed in the same step.
enum class CharacterState : int32_t {
    NONE = -1,
    IDLE = 0,
    WALKING = 10,
    RUNNING = 20,
    SLIDING = 30,
    AIRBORNE = 110,
    FALLING = 120,
    FALLING_PARACHUTE = 125,
    AIRBORNE_CROUCH = 130,
    WALL_SLIDING = 160,
    CROUCHING = 180,
    CROUCH_SLIDING = 190,
    HOLDING = 210,
    CLIMBING = 220,
    CLIMB_TOP_OF_LADDER_UP = 231,
    CLIMB_TOP_OF_LADDER_DOWN = 232,
    LEDGE_HANGING = 240,
    LEDGE_CLIMBING = 250,
    LEDGE_CLIMB_FINISHED = 260,
    ROPE_CLIMBING = 270,
    ROPE_HANGING = 280,
    ROPE_SWING = 290,
    SWIMMING = 300,
    JUMPING = 410,
    DOUBLE_JUMPING = 420,
    WALL_JUMPING = 430,
    PUSHING = 510,
    PULLING = 520,
    JETPACK = 600,
    STUNNED = 1000,
};

// The enumerator's own name ("CLIMB_TOP_OF_LADDER_UP"); "?" for a value outside the list.
const char* CharacterStateName(CharacterState state);

}  // namespace lodestar
