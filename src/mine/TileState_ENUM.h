#pragma once

#include <cstdint>

namespace lodestar {

// Crack state of a mine tile, intact to most cracked.
enum class TileState_ENUM : int32_t {
    Normal = 0,
    Crack1 = 1,
    Crack2 = 2,
    Crack3 = 3,
    MaxStates = 4,
};

}  // namespace lodestar
