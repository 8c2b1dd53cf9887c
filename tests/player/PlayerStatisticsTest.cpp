/*
 * Pins down how the statistics record counts and how it is stored. The record is viewed as 49 raw
 * words, so each counting test can compare every value with a new record and notice a counter that
 * moved by mistake. The last test saves the record and checks it word by word in the file and
 * again after loading, which ties the field order to the save format.
 */
#include "game/SaveKeys.h"
#include "game/SaveTypes.h"
#include "player/PlayerStatistics.h"

#include "platform/save/SaveTestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cstring>

namespace lodestar {
namespace {

// The record's values in saved order, written out here so a reordered field shows.
const std::array<const char*, 49> kNames = {
    "cloneCount", "totalCashEarned", "totalCashSpent", "totalFallDeaths", "totalExplosionDeaths",
    "totalStoneDeaths", "totalO2Deaths", "totalSuicideDeaths", "maxRagdollDistance", "totalTilesMined",
    "deepestLevelMined", "ironMined", "leadMined", "nickelMined", "cobaltMined", "copperMined", "silverMined",
    "goldMined", "platinumMined", "uraniumMined", "diamondMined", "amethystMined", "sapphireMined", "rubyMined",
    "garnetMined", "emeraldMined", "topazMined", "mapMined", "bonesMined", "fossilMined", "artifactMined",
    "collectibleMined", "boxMined", "ladderUsed", "supportUsed", "bridgeUsed", "elevatorUsed", "explosiveTipUsed",
    "prospectorBotUsed", "dynamiteUsed", "teleporterUsed", "parachuteUsed", "helmetSpikeUsed", "o2RefillUsed",
    "fuelRefillUsed", "o2StationUsed", "fuelStationUsed", "storeUsed", "energyDrinkUsed"};

// The size check guarantees that no padding or extra field slips in, so word i is the field named
// kNames[i]. A new field breaks the build here until the names and counts are updated.
std::array<uint32_t, 49> Words(const PlayerStatistics& stats) {
    static_assert(sizeof(PlayerStatistics) == 49 * 4);
    return std::bit_cast<std::array<uint32_t, 49>>(stats);
}

// The names of the values that differ from a new record, each with its new value.
std::vector<std::string> Changed(const PlayerStatistics& stats) {
    std::vector<std::string> changed;
    auto now = Words(stats), fresh = Words(PlayerStatistics());
    // Compares bits and prints them as a signed integer, which suits the counters; a change to the
    // float maxRagdollDistance would appear as its bit pattern.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != fresh[i]) changed.push_back(std::string(kNames[i]) + "=" + std::to_string(int32_t(now[i])));
    return changed;
}

TEST(PlayerStatistics, IncrementOreCountsEachKindBoxesTogetherAndNothingElse) {
    // Ores 21 and 22 share boxMined. The entries without a name, 23, 24, 63 and -1, must leave the
    // whole record untouched.
    std::vector<std::pair<int32_t, const char*>> table = {
        {0, "ironMined"},      {1, "leadMined"},      {2, "nickelMined"},    {3, "cobaltMined"},
        {4, "copperMined"},    {5, "silverMined"},    {6, "goldMined"},      {7, "platinumMined"},
        {8, "uraniumMined"},   {9, "diamondMined"},   {10, "amethystMined"}, {11, "sapphireMined"},
        {12, "rubyMined"},     {13, "garnetMined"},   {14, "emeraldMined"},  {15, "topazMined"},
        {16, "mapMined"},      {17, "bonesMined"},    {18, "fossilMined"},   {19, "artifactMined"},
        {20, "collectibleMined"}, {21, "boxMined"},   {22, "boxMined"},      {23, nullptr},
        {63, nullptr},         {-1, nullptr},         {24, nullptr}};
    for (auto [ore, counter] : table) {
        // A new record for each ore keeps the expected count at 1 and stops one case from hiding
        // another's stray increment.
        PlayerStatistics stats;
        stats.IncrementOre(static_cast<TileOre_ENUM>(ore));
        std::vector<std::string> expected;
        if (counter != nullptr) expected.push_back(std::string(counter) + "=1");
        EXPECT_EQ(Changed(stats), expected) << "ore " << ore;
    }
}

TEST(PlayerStatistics, IncrementItemCountsTheSixteenConsumablesOnly) {
    const char* used[16] = {"ladderUsed", "supportUsed", "bridgeUsed", "elevatorUsed", "explosiveTipUsed",
                            "prospectorBotUsed", "dynamiteUsed", "teleporterUsed", "parachuteUsed",
                            "helmetSpikeUsed", "o2RefillUsed", "fuelRefillUsed", "o2StationUsed",
                            "fuelStationUsed", "storeUsed", "energyDrinkUsed"};
    // Starts below zero and runs well past 15, so items that are owned rather than used up, and
    // values outside the table, are shown to change nothing.
    for (int32_t item = -1; item <= 37; ++item) {
        PlayerStatistics stats;
        stats.IncrementItem(static_cast<InventoryItem_Enum>(item));
        std::vector<std::string> expected;
        if (item >= 0 && item < 16) expected.push_back(std::string(used[item]) + "=1");
        EXPECT_EQ(Changed(stats), expected) << "item " << item;
    }
}

// Signed overflow is undefined in plain C++ arithmetic, so the counters need an addition that
// wraps by definition. A bare ++ or += in the record would break that guarantee.
TEST(PlayerStatistics, CountersWrapAt32Bits) {
    PlayerStatistics stats;
    stats.boxMined = INT32_MAX;
    stats.IncrementOre(TileOre_ENUM::BigBox);
    EXPECT_EQ(stats.boxMined, INT32_MIN);
    stats.energyDrinkUsed = -1;
    stats.IncrementItem(InventoryItem_Enum::EnergyDrink);
    EXPECT_EQ(stats.energyDrinkUsed, 0);
    // Five steps reach INT32_MAX, the sixth lands on INT32_MIN and the remaining four give
    // INT32_MIN + 4.
    stats.totalCashSpent = INT32_MAX - 5;
    PlayerStatistics::Add(stats.totalCashSpent, 10);
    EXPECT_EQ(stats.totalCashSpent, INT32_MIN + 4);
}

TEST(PlayerStatistics, SavedAndReadBackBitForBitInFieldOrder) {
    SaveTestFolder folder;
    // Registration comes before the first save or load, as in the player fixture's constructor.
    RegisterSaveTypes();
    std::array<uint32_t, 49> words;
    // Every word is different and has its top bit set, for example 0x80000001 and then 0x81010102,
    // so swapped fields, reordered bytes or a lost sign would all show.
    for (size_t i = 0; i < words.size(); ++i) words[i] = 0x80000001u + 0x01010101u * uint32_t(i);
    words[8] = std::bit_cast<uint32_t>(-1234.5678f);
    PlayerStatistics stats;
    stats = std::bit_cast<PlayerStatistics>(words);
    EXPECT_FLOAT_EQ(stats.maxRagdollDistance, -1234.5678f);
    EXPECT_EQ(stats.cloneCount, int32_t(0x80000001u));
    EXPECT_EQ(stats.energyDrinkUsed, int32_t(0x80000001u + 0x01010101u * 48));

    // This test builds no level manager to supply a current slot, so the address is passed
    // explicitly to both the save and the load.
    SaveAddress slot1{1, 0};
    ASSERT_TRUE(SaveKeys::stats.Save(stats, slot1));
    std::vector<uint8_t> bytes = folder.Bytes("SG1.dat");
    // 7E, "stats", length, FF, hash, then the 49 values of four bytes each, then 7B.
    ASSERT_EQ(bytes.size(), 1 + 6 + 4 + 1 + 4 + 196 + 1u);
    for (size_t i = 0; i < 49; ++i) {
        uint32_t saved;
        // The values start at byte 16, after 1 + 6 + 4 + 1 + 4 bytes of header, and the last one
        // ends just before the closing marker at byte 212. memcpy avoids reading a word through a
        // misaligned pointer; the comparison assumes a little-endian host.
        std::memcpy(&saved, bytes.data() + 16 + 4 * i, 4);
        EXPECT_EQ(saved, words[i]) << kNames[i];
    }
    std::optional<PlayerStatistics> loaded = SaveKeys::stats.LoadIfPresent(slot1);
    ASSERT_TRUE(loaded);
    // Compared as words so that the float must match bit for bit too, not just approximately.
    EXPECT_EQ(Words(*loaded), words);
}

}  // namespace
}  // namespace lodestar
