#pragma once

#include <cstdint>

namespace lodestar {

// Decoders of the 16 user flags a mine tile carries (bit 0 the least significant):
//   0-5 code (a TileType_ENUM, or a TileItem_ENUM with bit 11, or a TileOre_ENUM with bit 12)
//   6-7 crack state, 8-9 strikes left before the next crack state, 10 can fall, 11 item, 12 ore,
//   13 can be mined. A background tile keeps its BackgroundTileType_ENUM in bits 0-1.
class TileFlags {
public:
    static bool TileIsNormal(int f) { return (f & (kItemBit | kOreBit)) == 0; }
    static int GetTileType(int f) { return TileIsNormal(f) ? Code(f) : kInvalid; }
    static int GetTileItemType(int f) { return (f & kItemBit) != 0 ? Code(f) : kInvalid; }
    static int GetTileOreType(int f) { return (f & kOreBit) != 0 ? Code(f) : kInvalid; }
    static int GetTileState(int f) { return (f >> 6) & 3; }
    static int GetStrikesToNextState(int f) { return (f >> 8) & 3; }
    // One strike fewer, never below 0.
    static int DecrementStrikesToNextState(int f);
    // n strikes fewer; unchanged when that would go below 0.
    static int DecrementStrikesToNextState(int f, int n);
    static bool TileCanFall(int f) { return (f & (1 << 10)) != 0; }
    static bool TileIsItem(int f) { return (f & kItemBit) != 0; }
    static bool TileIsOre(int f) { return (f & kOreBit) != 0; }
    static bool TileCanBeMined(int f) { return (f & (1 << 13)) != 0; }
    // Ground0 to Ground3.
    static bool TileIsGround(int f) { return TileIsNormal(f) && Code(f) >= 3 && Code(f) <= 6; }
    // The edge tests read the code alone, whatever bits 11 and 12 say.
    static bool TileIsMtnEdgeLeft(int f) { return Code(f) == 9; }
    static bool TileIsMtnEdgeRight(int f) { return Code(f) == 10; }
    static bool TileIsMtnEdge(int f) { return TileIsMtnEdgeLeft(f) || TileIsMtnEdgeRight(f); }
    static bool BackgroundTileIsEdge(int f) { return (f & 3) != 0; }

private:
    static constexpr int kItemBit = 1 << 11;
    static constexpr int kOreBit = 1 << 12;
    static constexpr int kInvalid = 63;
    static int Code(int f) { return f & 63; }
};

}  // namespace lodestar
