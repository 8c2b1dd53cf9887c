#include "player/PlayerInventory.h"

namespace lodestar {

namespace {

constexpr ItemType_Enum E = ItemType_Enum::Equipment;
constexpr ItemType_Enum O = ItemType_Enum::OneTimeBuy;

}  // namespace

PlayerInventory::PlayerInventory()
    : inventory{
          {"LADDER", 10, 10, E, "NumLadders"},
          {"SUPPORT", 5, 10, E, "NumSupports"},
          {"BRIDGE", 3, 10, E, "NumBridges"},
          {"ELEVATOR", 0, 2000, E, "NumElevators"},
          {"EXPLOSIVE TIP", 0, 100, E, "NumExplosiveTips"},
          {"PROSPECTOR BOT", 0, 200, E, "NumPBots"},
          {"DYNAMITE", 0, 500, E, "NumDynamite"},
          {"TELEPORTER", 0, 10000, E, "NumTeleporters"},
          {"PARACHUTE", 0, 700, E, "NumParachutes"},
          {"HELMET SPIKE", 0, 700, E, "NumHelmetSpikes"},
          {"O2 REFILL", 0, 1000, E, "NumO2Refills"},
          {"FUEL REFILL", 0, 1000, E, "NumFuelRefills"},
          {"O2 STATION", 0, 50000, E, "NumO2Stations"},
          {"FUEL STATION", 0, 50000, E, "NumFuelStations"},
          {"STORE", 0, 100000, E, "NumStores"},
          {"ENERGY DRINK", 0, 1000, E, "NumEnergyDrinks"},
          {"PLACEHOLDER0", 1, 0, E, "NumPlaceholder0"},
          {"SAW", 0, 500, E, "NumSaw"},
          {"RUNNING SHOES", 0, 25000, O, "OwnRunningShoes"},
          {"JET PACK", 0, 20000, O, "OwnJetPack"},
          {"STONE PICKAXE", 0, 50000, O, "OwnStonePickaxe"},
          {"ZIRCONIA PICKAXE", 0, 100000, O, "OwnZirconiaPickaxe"},
          {"ARTIFACT RADAR", 0, 75000, E, "NumArtifactRadar"},
          {"FLOPPY DISK", 0, 50000, O, "OwnFloppyDisk"},
          {"JUMP", 0, 25000, O, "OwnJump"},
          {"DOUBLE JUMP", 0, 50000, O, "OwnDoubleJump"},
          {"MINING LASER", 0, 500000, O, "OwnMiningLaser"},
          {"MINING LASER CHARGE", 0, 100000, O, "OwnMiningLaserCharge"},
          {"CREDIT DOUBLER", 0, 0, O, "OwnCreditDoubler"},
          {"GOD MODE", 0, 0, O, "OwnGodMode"},
          {"INFINITE FUEL", 0, 0, O, "OwnInfiniteFuel"},
          {"ROBOT SKIN", 0, 0, O, "OwnRobotSkin"},
          {"PIRATE SKIN", 0, 0, O, "OwnPirateSkin"},
          {"NINJA SKIN", 0, 0, O, "OwnNinjaSkin"},
          {"ZOMBIE SKIN", 0, 0, O, "OwnZombieSkin"},
          {"ALIEN SKIN", 0, 0, O, "OwnAlienSkin"},
          {"INFINITE CREDITS", 0, 0, O, "OwnInfiniteCredits"},
      } {}

bool PlayerInventory::Own(InventoryItem_Enum item) const {
    const size_t row = static_cast<size_t>(item);
    return row < inventory.size() && inventory[row].num > 0;
}

}  // namespace lodestar
