#pragma once

#include <array>
#include <cstdint>

namespace lodestar {

// The game's static price tables.
class PriceSheet {
public:
    // Credits one piece of ore sells for, by TileOre_ENUM.
    static constexpr std::array<int32_t, 23> OrePrice = {
        15,   // Iron
        20,   // Lead
        20,   // Nickel
        25,   // Cobalt
        25,   // Copper
        40,   // Silver
        60,   // Gold
        75,   // Platinum
        100,  // Uranium
        150,  // Diamond
        40,   // Amethyst
        60,   // Sapphire
        65,   // Ruby
        50,   // Garnet
        70,   // Emerald
        55,   // Topaz
        0,    // Map
        200,  // Bones
        250,  // Fossil
        1000, // Artifact
        0,    // Collectible
        0,    // Box
        0,    // BigBox
    };
};

}  // namespace lodestar
