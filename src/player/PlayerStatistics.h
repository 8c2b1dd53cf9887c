#pragma once

#include "mine/TileOre_ENUM.h"
#include "player/InventoryItem_Enum.h"

#include <cstdint>

namespace lodestar {

// The lifetime record of one save slot. The declaration order is the saved order
// (PlayerStatisticsFields lists it by name). Counters are plain 32-bit additions that wrap.
struct PlayerStatistics {
    int32_t cloneCount = 0;
    int32_t totalCashEarned = 0;
    int32_t totalCashSpent = 0;
    int32_t totalFallDeaths = 0;
    int32_t totalExplosionDeaths = 0;
    int32_t totalStoneDeaths = 0;
    int32_t totalO2Deaths = 0;
    int32_t totalSuicideDeaths = 0;
    float maxRagdollDistance = 0.0f;  // world units
    int32_t totalTilesMined = 0;
    int32_t deepestLevelMined = 0;
    int32_t ironMined = 0;
    int32_t leadMined = 0;
    int32_t nickelMined = 0;
    int32_t cobaltMined = 0;
    int32_t copperMined = 0;
    int32_t silverMined = 0;
    int32_t goldMined = 0;
    int32_t platinumMined = 0;
    int32_t uraniumMined = 0;
    int32_t diamondMined = 0;
    int32_t amethystMined = 0;
    int32_t sapphireMined = 0;
    int32_t rubyMined = 0;
    int32_t garnetMined = 0;
    int32_t emeraldMined = 0;
    int32_t topazMined = 0;
    int32_t mapMined = 0;
    int32_t bonesMined = 0;
    int32_t fossilMined = 0;
    int32_t artifactMined = 0;
    int32_t collectibleMined = 0;
    int32_t boxMined = 0;
    int32_t ladderUsed = 0;
    int32_t supportUsed = 0;
    int32_t bridgeUsed = 0;
    int32_t elevatorUsed = 0;
    int32_t explosiveTipUsed = 0;
    int32_t prospectorBotUsed = 0;
    int32_t dynamiteUsed = 0;
    int32_t teleporterUsed = 0;
    int32_t parachuteUsed = 0;
    int32_t helmetSpikeUsed = 0;
    int32_t o2RefillUsed = 0;
    int32_t fuelRefillUsed = 0;
    int32_t o2StationUsed = 0;
    int32_t fuelStationUsed = 0;
    int32_t storeUsed = 0;
    int32_t energyDrinkUsed = 0;

    // One more of an ore kind: Iron to Collectible each have a counter, Box and BigBox share boxMined;
    // other values count nothing.
    void IncrementOre(TileOre_ENUM ore);
    // One more use of a consumable, Ladder to EnergyDrink; other rows count nothing.
    void IncrementItem(InventoryItem_Enum item);
    // counter += amount, wrapping at 32 bits as the counters always have.
    static void Add(int32_t& counter, int32_t amount);
};

}  // namespace lodestar
