/*
 * Describes the statistics record as a table of names and member pointers, so that code can walk
 * the values in order without naming each member. The order of the rows is the order of saving, so
 * moving a row changes the saved layout. The size check at the end ties the table to the record:
 * 49 rows of four bytes make 196, and a member added to the record without a row stops the build.
 * It compares sizes only, so the order and the names have to be kept right by hand.
 */
#pragma once

#include "player/PlayerStatistics.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lodestar {

// One value of the statistics record: its name and where it lives. Every value is a 32-bit counter
// but maxRagdollDistance, the one float.
struct PlayerStatisticsField {
    // Points at a string literal, which lives as long as the program, so nothing is copied. The
    // compiler does not compare it with the member beside it.
    std::string_view name;
    // A row sets either this or distance and leaves the other null, so test for null before use.
    // It is a pointer to member and holds no value itself: it is applied to a record, as in
    // record.*counter.
    int32_t PlayerStatistics::*counter = nullptr;
    // Set only in the row for maxRagdollDistance, which passes nullptr for counter to reach this
    // place. The rows with two initialisers leave it at its null default.
    float PlayerStatistics::*distance = nullptr;
};

// The 49 values in saved order: the record writer and reader and the save dump walk this one list.
inline constexpr std::array<PlayerStatisticsField, 49> kPlayerStatisticsFields = {{
    {"cloneCount", &PlayerStatistics::cloneCount},
    {"totalCashEarned", &PlayerStatistics::totalCashEarned},
    {"totalCashSpent", &PlayerStatistics::totalCashSpent},
    {"totalFallDeaths", &PlayerStatistics::totalFallDeaths},
    {"totalExplosionDeaths", &PlayerStatistics::totalExplosionDeaths},
    {"totalStoneDeaths", &PlayerStatistics::totalStoneDeaths},
    {"totalO2Deaths", &PlayerStatistics::totalO2Deaths},
    {"totalSuicideDeaths", &PlayerStatistics::totalSuicideDeaths},
    {"maxRagdollDistance", nullptr, &PlayerStatistics::maxRagdollDistance},
    {"totalTilesMined", &PlayerStatistics::totalTilesMined},
    {"deepestLevelMined", &PlayerStatistics::deepestLevelMined},
    {"ironMined", &PlayerStatistics::ironMined},
    {"leadMined", &PlayerStatistics::leadMined},
    {"nickelMined", &PlayerStatistics::nickelMined},
    {"cobaltMined", &PlayerStatistics::cobaltMined},
    {"copperMined", &PlayerStatistics::copperMined},
    {"silverMined", &PlayerStatistics::silverMined},
    {"goldMined", &PlayerStatistics::goldMined},
    {"platinumMined", &PlayerStatistics::platinumMined},
    {"uraniumMined", &PlayerStatistics::uraniumMined},
    {"diamondMined", &PlayerStatistics::diamondMined},
    {"amethystMined", &PlayerStatistics::amethystMined},
    {"sapphireMined", &PlayerStatistics::sapphireMined},
    {"rubyMined", &PlayerStatistics::rubyMined},
    {"garnetMined", &PlayerStatistics::garnetMined},
    {"emeraldMined", &PlayerStatistics::emeraldMined},
    {"topazMined", &PlayerStatistics::topazMined},
    {"mapMined", &PlayerStatistics::mapMined},
    {"bonesMined", &PlayerStatistics::bonesMined},
    {"fossilMined", &PlayerStatistics::fossilMined},
    {"artifactMined", &PlayerStatistics::artifactMined},
    {"collectibleMined", &PlayerStatistics::collectibleMined},
    {"boxMined", &PlayerStatistics::boxMined},
    {"ladderUsed", &PlayerStatistics::ladderUsed},
    {"supportUsed", &PlayerStatistics::supportUsed},
    {"bridgeUsed", &PlayerStatistics::bridgeUsed},
    {"elevatorUsed", &PlayerStatistics::elevatorUsed},
    {"explosiveTipUsed", &PlayerStatistics::explosiveTipUsed},
    {"prospectorBotUsed", &PlayerStatistics::prospectorBotUsed},
    {"dynamiteUsed", &PlayerStatistics::dynamiteUsed},
    {"teleporterUsed", &PlayerStatistics::teleporterUsed},
    {"parachuteUsed", &PlayerStatistics::parachuteUsed},
    {"helmetSpikeUsed", &PlayerStatistics::helmetSpikeUsed},
    {"o2RefillUsed", &PlayerStatistics::o2RefillUsed},
    {"fuelRefillUsed", &PlayerStatistics::fuelRefillUsed},
    {"o2StationUsed", &PlayerStatistics::o2StationUsed},
    {"fuelStationUsed", &PlayerStatistics::fuelStationUsed},
    {"storeUsed", &PlayerStatistics::storeUsed},
    {"energyDrinkUsed", &PlayerStatistics::energyDrinkUsed},
}};

// Every value of the record is in the list, four bytes each.
static_assert(sizeof(PlayerStatistics) == kPlayerStatisticsFields.size() * 4);

}  // namespace lodestar
