/*
 * Looks an item's name up in a fixed table by its enumeration value, and falls back to the number
 * as text for a value outside the table.
 */
#include "player/InventoryItem_Enum.h"

#include <array>
#include <string_view>

namespace lodestar {

std::string InventoryItem_EnumName(InventoryItem_Enum item) {
    // Position is the key: entry 17 must be "Saw" because Saw is 17. A new item needs its name at
    // the same place and a larger array size; a missing name would leave an empty entry at the
    // end.
    static constexpr std::array<std::string_view, 38> kNames = {
        "Ladder",         "Support",         "Bridge",       "Elevator",          "ExplosiveTip",
        "ProspectorBot",  "Dynamite",        "Teleporter",   "Parachute",         "HelmetSpike",
        "O2Refill",       "FuelRefill",      "O2Station",    "FuelStation",       "Store",
        "EnergyDrink",    "_NUM_EQUIPMENT_ITEMS", "Saw",     "RunningShoes",      "JetPack",
        "StonePickaxe",   "ZirconiaPickaxe", "ArtifactRadar", "FloppyDisk",       "Jump",
        "DoubleJump",     "MiningLaser",     "MiningLaserCharge", "CreditDoubler", "GodMode",
        "InfiniteFuel",   "RobotSkin",       "PirateSkin",   "NinjaSkin",         "ZombieSkin",
        "AlienSkin",      "InfiniteCredits", "_NUM_ITEMS",
    };
    auto n = static_cast<int32_t>(item);
    if (n < 0 || n >= static_cast<int32_t>(kNames.size())) return std::to_string(n);
    return std::string(kNames[static_cast<size_t>(n)]);
}

}  // namespace lodestar
