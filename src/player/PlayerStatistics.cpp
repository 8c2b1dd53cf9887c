/*
 * Turns an ore or item value into the counter that belongs to it. Each table holds pointers to
 * members in the order of its enumeration, so the value serves as the index, and a change to
 * either enumeration has to be matched in its table. The increments go through Add, which fixes
 * what happens on overflow.
 */
#include "player/PlayerStatistics.h"

#include <array>

namespace lodestar {

namespace {

using Counter = int32_t PlayerStatistics::*;

// Iron 0 to Collectible 20, in enumeration order.
constexpr std::array<Counter, 21> kOreCounters = {
    &PlayerStatistics::ironMined,     &PlayerStatistics::leadMined,        &PlayerStatistics::nickelMined,
    &PlayerStatistics::cobaltMined,   &PlayerStatistics::copperMined,      &PlayerStatistics::silverMined,
    &PlayerStatistics::goldMined,     &PlayerStatistics::platinumMined,    &PlayerStatistics::uraniumMined,
    &PlayerStatistics::diamondMined,  &PlayerStatistics::amethystMined,    &PlayerStatistics::sapphireMined,
    &PlayerStatistics::rubyMined,     &PlayerStatistics::garnetMined,      &PlayerStatistics::emeraldMined,
    &PlayerStatistics::topazMined,    &PlayerStatistics::mapMined,         &PlayerStatistics::bonesMined,
    &PlayerStatistics::fossilMined,   &PlayerStatistics::artifactMined,    &PlayerStatistics::collectibleMined,
};

// Ladder 0 to EnergyDrink 15, in enumeration order.
constexpr std::array<Counter, 16> kItemCounters = {
    &PlayerStatistics::ladderUsed,        &PlayerStatistics::supportUsed,     &PlayerStatistics::bridgeUsed,
    &PlayerStatistics::elevatorUsed,      &PlayerStatistics::explosiveTipUsed, &PlayerStatistics::prospectorBotUsed,
    &PlayerStatistics::dynamiteUsed,      &PlayerStatistics::teleporterUsed,  &PlayerStatistics::parachuteUsed,
    &PlayerStatistics::helmetSpikeUsed,   &PlayerStatistics::o2RefillUsed,    &PlayerStatistics::fuelRefillUsed,
    &PlayerStatistics::o2StationUsed,     &PlayerStatistics::fuelStationUsed, &PlayerStatistics::storeUsed,
    &PlayerStatistics::energyDrinkUsed,
};

}  // namespace

// Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic, which wraps:
// 2147483647 + 1 becomes -2147483648. Negative amounts work too, as 5 and -2 give 3.
void PlayerStatistics::Add(int32_t& counter, int32_t amount) {
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(amount));
}

void PlayerStatistics::IncrementOre(TileOre_ENUM ore) {
    // Kept signed, so a negative value fails the range test below.
    auto n = static_cast<int32_t>(ore);
    // Boxes are picked out first because they share one counter and have no row in the table.
    if (ore == TileOre_ENUM::Box || ore == TileOre_ENUM::BigBox)
        Add(boxMined, 1);
    else if (n >= 0 && n < static_cast<int32_t>(kOreCounters.size()))
        Add(this->*kOreCounters[static_cast<size_t>(n)], 1);
}

void PlayerStatistics::IncrementItem(InventoryItem_Enum item) {
    auto n = static_cast<int32_t>(item);
    // The pointer is applied to this record: a value of 6 picks dynamiteUsed.
    if (n >= 0 && n < static_cast<int32_t>(kItemCounters.size())) Add(this->*kItemCounters[static_cast<size_t>(n)], 1);
}

}  // namespace lodestar
