#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lodestar {

// The game's static price and text tables: ore sale values and display keys, item prices, the
// price of each upgrade step and the keys of the shop's info texts.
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

    // An ore's display key by TileOre_ENUM, shown as the localised "Game/" + key.
    static constexpr std::array<std::string_view, 23> TileOre_ENUM_Strings = {
        "IRON",     "LEAD",     "NICKEL", "COBALT", "COPPER",  "SILVER", "GOLD",     "PLATINUM",
        "URANIUM",  "DIAMOND",  "AMETHYST", "SAPPHIRE", "RUBY", "GARNET", "EMERALD", "TOPAZ",
        "MAP",      "BONE",     "FOSSIL", "ARTIFACT", "COLLECTIBLE", "BOX", "BIGBOX",
    };

    // Item prices, as the item table has them; the shop shows them.
    static constexpr int32_t Ladder = 10;
    static constexpr int32_t Support = 10;
    static constexpr int32_t Bridge = 10;
    static constexpr int32_t Elevator = 2000;
    static constexpr int32_t Saw = 500;
    static constexpr int32_t ExplosiveTip = 100;
    static constexpr int32_t ProspectorBot = 200;
    static constexpr int32_t Dynamite = 500;
    static constexpr int32_t Teleporter = 10000;
    static constexpr int32_t Parachute = 700;
    static constexpr int32_t HelmetSpike = 700;
    static constexpr int32_t O2Refill = 1000;
    static constexpr int32_t FuelRefill = 1000;
    static constexpr int32_t O2Station = 50000;
    static constexpr int32_t FuelStation = 50000;
    static constexpr int32_t Store = 100000;
    static constexpr int32_t EnergyDrink = 1000;
    static constexpr int32_t ArtifactRadar = 75000;
    static constexpr int32_t RunningShoes = 25000;
    static constexpr int32_t JetPack = 20000;
    static constexpr int32_t StonePickaxe = 50000;
    static constexpr int32_t ZirconiaPickaxe = 100000;
    static constexpr int32_t FloppyDisk = 50000;
    static constexpr int32_t Jump = 25000;
    static constexpr int32_t DoubleJump = 50000;
    static constexpr int32_t MiningLaser = 500000;
    static constexpr int32_t MiningLaserCharge = 100000;

    // The price of the next level of each gear track, by the current level (0 to 8). A track from
    // level 0 to 9 costs 259000.
    static constexpr std::array<int32_t, 9> BackPackUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};
    static constexpr std::array<int32_t, 9> O2TankUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};
    static constexpr std::array<int32_t, 9> FuelTankUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};
    static constexpr std::array<int32_t, 9> FlashlightUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};
    static constexpr std::array<int32_t, 9> PrecisionUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};
    static constexpr std::array<int32_t, 9> StrengthUpgrade = {1000, 2000, 4000, 8000, 16000, 28000, 40000, 60000, 100000};

    // The shop's rows in the shop's own order, which is not the item table's.
    enum class ShopItem_Enum : int32_t {
        Ladder = 0,
        Support = 1,
        Bridge = 2,
        Elevator = 3,
        Dynamite = 4,
        ExplosiveTip = 5,
        ProspectorBot = 6,
        Teleporter = 7,
        Parachute = 8,
        EnergyDrink = 9,
        JetPack = 10,
        RunningShoes = 11,
        ArtifactRadar = 12,
        O2Refill = 13,
        FuelRefill = 14,
        HelmetSpike = 15,
        Saw = 16,
        O2Station = 17,
        FuelStation = 18,
        Store = 19,
        FloppyDisk = 20,
        MiningLaser = 21,
        MiningLaserCharge = 22,
        Backpack = 23,
        Flashlight = 24,
        O2Tank = 25,
        FuelTank = 26,
        Strength = 27,
        Precision = 28,
        Jump = 29,
        Pickaxe = 30,
        // 31 is not used.
        GodMode = 32,
        CreditDoubler = 33,
        InfiniteFuel = 34,
        InfiniteCredits = 35,
        RobotSkin = 36,
        PirateSkin = 37,
        NinjaSkin = 38,
        ZombieSkin = 39,
        AlienSkin = 40,
        DefaultSkin = 41,
        _NUM_ITEMS = 42,
    };

    // The key of each shop info text by ShopItem_Enum, shown as the localised "Store/" + key.
    static constexpr std::array<std::string_view, 42> ItemInfoStrings = {
        "LADDER INFO",
        "SUPPORT INFO",
        "BRIDGE INFO",
        "ELEVATOR INFO",
        "DYNAMITE INFO",
        "EXPLOSIVE TIP INFO",
        "PROSPECTOR BOT INFO",
        "TELEPORTER INFO",
        "PARACHUTE INFO",
        "ENERGY DRINK INFO",
        "JET PACK INFO",
        "RUNNING SHOES INFO",
        "ARTIFACT RADAR INFO",
        "O2 REFILL INFO",
        "FUEL REFILL INFO",
        "HELMET SPIKE INFO",
        "SAW INFO",
        "O2 STATION INFO",
        "FUEL STATION INFO",
        "STORE INFO",
        "FLOPPY DISK INFO",
        "MINING LASER INFO",
        "MINING LASER CHARGE INFO",
        "BACKPACK UPGRADE INFO",
        "FLASHLIGHT UPGRADE INFO",
        "O2 TANK UPGRADE INFO",
        "FUEL TANK UPGRADE INFO",
        "STRENGTH UPGRADE INFO",
        "PRECISION UPGRADE INFO",
        "JUMP UPGRADE INFO",
        "PICKAXE UPGRADE INFO",
        "",  // not used
        "GOD MODE INFO",
        "CREDIT DOUBLER INFO",
        "INFINITE FUEL INFO",
        "INFINITE CREDITS INFO",
        "ROBOT SKIN INFO",
        "PIRATE SKIN INFO",
        "NINJA SKIN INFO",
        "ZOMBIE SKIN INFO",
        "ALIEN SKIN INFO",
        "DEFAULT SKIN INFO",
    };
};

}  // namespace lodestar
