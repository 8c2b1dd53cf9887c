#pragma once

#include <cstdint>
#include <string>

namespace lodestar {

// Ore kinds; the numbers also index the ore prices, the pickups and the backpack contents.
enum class TileOre_ENUM : int32_t {
    Iron = 0,
    Lead = 1,
    Nickel = 2,
    Cobalt = 3,
    Copper = 4,
    Silver = 5,
    Gold = 6,
    Platinum = 7,
    Uranium = 8,
    Diamond = 9,
    Amethyst = 10,
    Sapphire = 11,
    Ruby = 12,
    Garnet = 13,
    Emerald = 14,
    Topaz = 15,
    Map = 16,
    Bones = 17,
    Fossil = 18,
    Artifact = 19,
    Collectible = 20,
    Box = 21,
    BigBox = 22,
    Num_Ores = 23,
    _Invalid = 63,
};

// The value's name ("Iron", "BigBox"); the number for a value without one.
std::string TileOre_ENUMName(TileOre_ENUM ore);

}  // namespace lodestar
