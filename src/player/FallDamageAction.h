#pragma once

#include <cstdint>

namespace lodestar {

// What a landing at or beyond the fall-damage threshold does to the character.
enum class FallDamageAction : int32_t { STUN = 0, SEND_MESSAGE_DIE = 1, SEND_MESSAGE_HIT = 2, SIMPLE_HEALTH_DAMAGE = 3 };

}  // namespace lodestar
