#pragma once

#include <cstdint>

namespace lodestar {

// Items placed in the mine; an item tile carries one of these as its code.
enum class TileItem_ENUM : int32_t {
    Ladder = 0,
    Support = 1,
    Bridge = 2,
    Elevator = 3,
    O2Station = 4,
    Store = 5,
    FuelStation = 6,
    Rocket = 7,
    Respawn = 8,
    _Invalid = 63,
};

}  // namespace lodestar
