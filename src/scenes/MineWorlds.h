#pragma once

#include "mine/BackgroundTileType_ENUM.h"
#include "mine/LevelParams.h"
#include "mine/TileItem_ENUM.h"
#include "mine/TileOre_ENUM.h"
#include "mine/TileType_ENUM.h"

#include <array>

namespace lodestar {

class Brush;
class BrushArray2D;

// Scene data of the mine: the six worlds' generation settings and the brush tables of the five brush
// sets, taken from data/brushes.json by name.
class MineWorlds {
public:
    static constexpr int kBrushSets = 5;

    // By Level_Enum.
    static std::array<LevelParams, 6> WorldLevelParams();
    // The look family of a brush set: meteor, moon, mars, ice, star.
    static const char* BrushSetFamily(int set);

    // None (with one logged error) when the catalogue lacks the brush.
    static const Brush* MineBrush(int set, TileType_ENUM type, int variant);
    static const Brush* OreBrush(TileOre_ENUM ore, int state);
    static const Brush* BackgroundBrush(int set, BackgroundTileType_ENUM kind);
    static const Brush* ItemBrush(TileItem_ENUM item);

    // Row = TileType_ENUM; crack states 0 to 3 (the Boundary row by BoundaryTileType_ENUM, and the
    // GroundSurface row's variant 4 the fixed floor look).
    static void FillMineBrushes(BrushArray2D& table, int set);
    // Row = TileOre_ENUM, variant = crack state.
    static void FillOreBrushes(BrushArray2D& table);
    // Row 0, variant = BackgroundTileType_ENUM.
    static void FillBackgroundBrushes(BrushArray2D& table, int set);
    // Row = TileItem_ENUM, variant 0.
    static void FillItemBrushes(BrushArray2D& table);
};

}  // namespace lodestar
