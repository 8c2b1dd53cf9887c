/*
 * Uses the ore's number as an index into a name table; the two markers that lie past the table are
 * spelled out, and any other number comes back as digits.
 */
#include "mine/TileOre_ENUM.h"

#include <array>
#include <string_view>

namespace lodestar {

std::string TileOre_ENUMName(TileOre_ENUM ore) {
    // Order must follow the enumerators from 0: 22 gives "BigBox", while 30 misses the table and
    // gives "30".
    static constexpr std::array<std::string_view, 23> kNames = {
        "Iron",     "Lead",     "Nickel", "Cobalt", "Copper",  "Silver", "Gold",     "Platinum",
        "Uranium",  "Diamond",  "Amethyst", "Sapphire", "Ruby", "Garnet", "Emerald", "Topaz",
        "Map",      "Bones",    "Fossil", "Artifact", "Collectible", "Box", "BigBox",
    };
    auto n = static_cast<int32_t>(ore);
    if (n >= 0 && n < static_cast<int32_t>(kNames.size())) return std::string(kNames[static_cast<size_t>(n)]);
    if (ore == TileOre_ENUM::Num_Ores) return "Num_Ores";
    if (ore == TileOre_ENUM::_Invalid) return "_Invalid";
    return std::to_string(n);
}

}  // namespace lodestar
