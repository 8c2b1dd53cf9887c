#pragma once

#include <cstdint>

namespace lodestar {

// The side a pickaxe strike comes from: a strike to the right of the player comes FROMLEFT.
enum class MineDirection : int32_t {
    FROMABOVE = 1,
    FROMBELOW = 2,
    FROMLEFT = 3,
    FROMRIGHT = 4,
};

}  // namespace lodestar
