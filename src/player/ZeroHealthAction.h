#pragma once

#include <cstdint>

namespace lodestar {

// What the character's health does when it reaches zero.
enum class ZeroHealthAction : int32_t { RELOAD_SCENE = 0, SEND_MESSAGE_DIED = 1, RESPAWN = 2 };

}  // namespace lodestar
