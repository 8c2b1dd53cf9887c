/*
 * Checks how a tile's flag word is decoded and how its strike count goes down. The words are put
 * together by hand: the code in the low six bits, the state from bit 6, the strikes from bit 8,
 * and single bits from 10 to 13 for falling, item, ore and mineable. The table runs every row
 * through the same set of decoders, so a row also shows what its word must not be taken for.
 */
#include "mine/TileFlags.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// These two bits choose how the low six bits are read: as an item, as an ore, or as a normal tile
// when neither is set.
constexpr int Item = 1 << 11, Ore = 1 << 12;
// Only two bits are free here, so s must be 0 to 3; 4 would land in bit 10 and read as a tile that
// can fall.
int Strikes(int s) { return s << 8; }

// One row per flag word: what every decoder answers for it.
struct DecoderRow {
    const char* what;
    int flags;
    bool normal;
    // One of type, item and ore carries the code; the two that do not apply answer 63, all six
    // bits set.
    int type, item, ore, state, strikes;
    bool canFall, isItem, isOre, canBeMined, ground, edgeLeft, edgeRight, edge;
};

TEST(MineTileFlags, DecoderTable) {
    // Traced for the second row: 3 + 128 + 256 + 8192 = 8579, which gives back code 3, state 2, 1
    // strike and mineable.
    const DecoderRow rows[] = {
        {"Ground2, code 5", 5, true, 5, 63, 63, 0, 0, false, false, false, false, true, false, false, false},
        {"Ground0 cracked twice, 1 strike left, mineable", 3 | (2 << 6) | Strikes(1) | (1 << 13), true, 3, 63, 63, 2,
         1, false, false, false, true, true, false, false, false},
        {"StoneFall can fall", 7 | Strikes(3) | (1 << 10), true, 7, 63, 63, 0, 3, true, false, false, false, false,
         false, false, false},
        {"Boundary", 0, true, 0, 63, 63, 0, 0, false, false, false, false, false, false, false, false},
        {"MountainEdgeLeft", 9, true, 9, 63, 63, 0, 0, false, false, false, false, false, true, false, true},
        {"MountainEdgeRight", 10, true, 10, 63, 63, 0, 0, false, false, false, false, false, false, true, true},
        {"Diamond ore tile", 9 | Ore | (1 << 13), false, 63, 63, 9, 0, 0, false, false, true, true, false, true, false,
         true},
        {"Ore with a ground code", 4 | Ore, false, 63, 63, 4, 0, 0, false, false, true, false, false, false, false,
         false},
        {"Respawn item", 8 | Item, false, 63, 8, 63, 0, 0, false, true, false, false, false, false, false, false},
        {"Ladder item that can fall", 0 | Item | (1 << 10), false, 63, 0, 63, 0, 0, true, true, false, false, false,
         false, false, false},
        {"Bits 14-15 are ignored", 6 | (3 << 14), true, 6, 63, 63, 0, 0, false, false, false, false, true, false,
         false, false},
    };
    for (const DecoderRow& row : rows) {
        SCOPED_TRACE(row.what);
        const int f = row.flags;
        EXPECT_EQ(TileFlags::TileIsNormal(f), row.normal);
        EXPECT_EQ(TileFlags::GetTileType(f), row.type);
        EXPECT_EQ(TileFlags::GetTileItemType(f), row.item);
        EXPECT_EQ(TileFlags::GetTileOreType(f), row.ore);
        EXPECT_EQ(TileFlags::GetTileState(f), row.state);
        EXPECT_EQ(TileFlags::GetStrikesToNextState(f), row.strikes);
        EXPECT_EQ(TileFlags::TileCanFall(f), row.canFall);
        EXPECT_EQ(TileFlags::TileIsItem(f), row.isItem);
        EXPECT_EQ(TileFlags::TileIsOre(f), row.isOre);
        EXPECT_EQ(TileFlags::TileCanBeMined(f), row.canBeMined);
        EXPECT_EQ(TileFlags::TileIsGround(f), row.ground);
        // The edge answers follow the code even on ore, so the ore with code 9 counts as a left
        // edge. Ground also needs a normal tile: ore with code 4 is not ground.
        EXPECT_EQ(TileFlags::TileIsMtnEdgeLeft(f), row.edgeLeft);
        EXPECT_EQ(TileFlags::TileIsMtnEdgeRight(f), row.edgeRight);
        EXPECT_EQ(TileFlags::TileIsMtnEdge(f), row.edge);
    }
}

TEST(MineTileFlags, StrikeDecrements) {
    // State 1 and the mineable bit are set around the strikes, so a decrement that borrowed from
    // or spilled into its neighbours would show.
    const int base = 4 | (1 << 6) | (1 << 13);
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base), base) << "0 strikes left stays 0";
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base | Strikes(2)), base | Strikes(1));
    // A blow larger than the strikes left changes nothing instead of stopping at 0: 3 from 2
    // leaves 2, while 3 from 3 gives 0.
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base | Strikes(2), 3), base | Strikes(2)) << "would go below 0";
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base | Strikes(3), 3), base);
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base | Strikes(3), 1), base | Strikes(2));
    EXPECT_EQ(TileFlags::DecrementStrikesToNextState(base | Strikes(1), 0), base | Strikes(1));
}

TEST(MineTileFlags, BackgroundEdges) {
    // Background words have a coding of their own: here 1 and 2 are edges, while the table above
    // has them at 9 and 10.
    EXPECT_FALSE(TileFlags::BackgroundTileIsEdge(0));
    EXPECT_TRUE(TileFlags::BackgroundTileIsEdge(1));
    EXPECT_TRUE(TileFlags::BackgroundTileIsEdge(2));
}

}  // namespace
}  // namespace lodestar
