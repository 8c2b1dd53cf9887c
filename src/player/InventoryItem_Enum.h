#pragma once

#include <cstdint>
#include <string>

namespace lodestar {

// The rows of the item table. 0 to 15 are consumables, 16 a placeholder row, 17 to 27 tools and
// abilities, 28 to 36 special features and skins.
enum class InventoryItem_Enum : int32_t {
    Ladder = 0,
    Support = 1,
    Bridge = 2,
    Elevator = 3,
    ExplosiveTip = 4,
    ProspectorBot = 5,
    Dynamite = 6,
    Teleporter = 7,
    Parachute = 8,
    HelmetSpike = 9,
    O2Refill = 10,
    FuelRefill = 11,
    O2Station = 12,
    FuelStation = 13,
    Store = 14,
    EnergyDrink = 15,
    _NUM_EQUIPMENT_ITEMS = 16,
    Saw = 17,
    RunningShoes = 18,
    JetPack = 19,
    StonePickaxe = 20,
    ZirconiaPickaxe = 21,
    ArtifactRadar = 22,
    FloppyDisk = 23,
    Jump = 24,
    DoubleJump = 25,
    MiningLaser = 26,
    MiningLaserCharge = 27,
    CreditDoubler = 28,
    GodMode = 29,
    InfiniteFuel = 30,
    RobotSkin = 31,
    PirateSkin = 32,
    NinjaSkin = 33,
    ZombieSkin = 34,
    AlienSkin = 35,
    InfiniteCredits = 36,
    _NUM_ITEMS = 37,
};

// The value's name as the inventory logs print it ("Ladder", "ExplosiveTip"); the number otherwise.
std::string InventoryItem_EnumName(InventoryItem_Enum item);

}  // namespace lodestar
