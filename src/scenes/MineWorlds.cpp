/*
 * Turns world, tile, ore, background and item values into the data a mine is generated and drawn
 * with: densities for each world, and brushes found by a composed catalogue name. The single-brush
 * functions check their ranges, build a name such as "ice/ground0#2" and look it up; the Fill
 * functions size a table and then call them for each cell. A null brush means either a combination
 * outside the ranges, which is silent, or a name the catalogue lacks, which is logged. The only
 * state kept between calls is the set of names already logged.
 */
#include "scenes/MineWorlds.h"

#include "game/Level_Enum.h"
#include "mine/BrushArray2D.h"
#include "platform/core/Log.h"
#include "platform/tilemap/BrushCatalogue.h"

#include <fmt/format.h>

#include <set>
#include <string>

namespace lodestar {

namespace {

// The set lives as long as the program and insert reports true only for a new name, so refilling a
// table does not repeat the errors. The caller still gets null each time.
const Brush* Named(const std::string& name) {
    const Brush* brush = BrushCatalogue::Default().Find(name);
    if (brush == nullptr) {
        static std::set<std::string> reported;
        if (reported.insert(name).second) Log::Error("Missing brush " + name + " in the brush catalogue");
    }
    return brush;
}

// Indexed by the integer value of TileOre_ENUM, so the order has to follow the enum: swapping two
// entries gives both ores the wrong picture without an error. Value 6, for instance, gives "gold".
const char* const kOreNames[23] = {"iron",     "lead",    "nickel",  "cobalt",   "copper", "silver",
                                   "gold",     "platinum", "uranium", "diamond",  "amethyst", "sapphire",
                                   "ruby",     "garnet",  "emerald", "topaz",    "map",    "bones",
                                   "fossil",   "artifact", "collectible", "box", "bigbox"};

// Indexed by the integer value of TileItem_ENUM in the same way; value 3 gives "elevator".
const char* const kItemNames[9] = {"ladder", "support", "bridge", "elevator", "o2station",
                                   "store",  "fuelstation", "rocket", "respawn"};

// Every world starts from the generator's own layout values and these densities; each then gets its
// character from its bands and mixes.
LevelParams World(int level, int sizeY, int noise, bool band1, bool band2, bool band3) {
    // Fields not assigned below keep the values a fresh LevelParams has, including the ore
    // densities of bands that are off.
    LevelParams p;
    p.level = level;
    p.size_x = 128;
    p.size_y = sizeY;
    p.noiseHeight = noise;
    p.crustLevel0Enabled = true;
    p.crustLevel1Enabled = band1;
    p.crustLevel2Enabled = band2;
    p.crustLevel3Enabled = band3;
    p.artifactDensity = 4;
    p.boxDensity = 20;
    p.collectibleDensity = 10;
    p.mapDensity = 6;
    p.stoneFallDensity = 20;
    p.stoneNoFallDensity = 20;
    p.chasmDensity = 10;
    p.chasmDepthMin = 6;
    p.chasmDepthMax = 15;
    p.ironDensity = 50;
    p.leadDensity = 40;
    p.copperDensity = 35;
    p.amethystDensity = 12;
    // The ores of a deeper band get a density only together with its crust level. A world that
    // raises one of them afterwards should have that band on, as Star does for sapphire (band 2)
    // and diamond (band 3).
    if (band1) {
        p.nickelDensity = 35;
        p.cobaltDensity = 30;
        p.silverDensity = 25;
        p.garnetDensity = 12;
        p.topazDensity = 10;
    }
    if (band2) {
        p.goldDensity = 30;
        p.sapphireDensity = 15;
        p.rubyDensity = 12;
        p.emeraldDensity = 10;
    }
    if (band3) {
        p.platinumDensity = 25;
        p.uraniumDensity = 20;
        p.diamondDensity = 12;
        p.bonesDensity = 6;
        p.fossilDensity = 4;
    }
    return p;
}

}  // namespace

std::array<LevelParams, 6> MineWorlds::WorldLevelParams() {
    std::array<LevelParams, 6> worlds;

    // Meteor: the first world, shallow and soft, thick with iron; only the first deeper band.
    LevelParams& meteor = worlds[Meteor] = World(Meteor, 96, 16, true, false, false);
    // The chained assignment yields the array element itself, so these lines change the stored
    // entry and not a copy. They have to follow the call to World, which fills the whole entry:
    // iron goes from 50 to 90 here, while lead stays at 40.
    meteor.ironDensity = 90;
    meteor.copperDensity = 40;
    meteor.artifactDensity = 3;
    meteor.stoneFallDensity = 10;
    meteor.stoneNoFallDensity = 10;
    meteor.chasmDensity = 6;
    meteor.chasmDepthMin = 5;
    meteor.chasmDepthMax = 10;

    // Moon: bands 1 and 2, silver-rich, with long chasms in the low gravity.
    LevelParams& moon = worlds[Moon] = World(Moon, 128, 20, true, true, false);
    moon.silverDensity = 45;
    // Only the upper depth limit moves, so the chasms range from 6 to 18.
    moon.chasmDensity = 14;
    moon.chasmDepthMax = 18;

    // Star: skips band 1 for the gem bands 2 and 3; stony.
    LevelParams& star = worlds[Star] = World(Star, 128, 22, false, true, true);
    star.sapphireDensity = 25;
    star.rubyDensity = 22;
    star.diamondDensity = 18;
    star.stoneFallDensity = 30;
    star.stoneNoFallDensity = 30;

    // Ice: bands 1 and 2 under flat ground, full of fixed stone (ice) and few chasms.
    LevelParams& ice = worlds[Ice] = World(Ice, 128, 12, true, true, false);
    ice.stoneNoFallDensity = 45;
    ice.stoneFallDensity = 15;
    ice.chasmDensity = 5;
    ice.topazDensity = 25;
    ice.artifactDensity = 5;

    // Cheese: bands 1 and 3 and holes everywhere.
    LevelParams& cheese = worlds[Cheese] = World(Cheese, 128, 24, true, false, true);
    // Four times the usual chasm density, but depths of 3 to 9 instead of 6 to 15: many small
    // holes.
    cheese.chasmDensity = 40;
    cheese.chasmDepthMin = 3;
    cheese.chasmDepthMax = 9;
    cheese.stoneFallDensity = 12;
    cheese.artifactDensity = 5;

    // Mars: the last world, deep, with every band and the most of everything.
    LevelParams& mars = worlds[Mars] = World(Mars, 160, 20, true, true, true);
    mars.artifactDensity = 6;
    mars.stoneFallDensity = 30;
    mars.stoneNoFallDensity = 25;
    mars.goldDensity = 40;
    mars.platinumDensity = 35;
    mars.bonesDensity = 10;
    mars.fossilDensity = 8;
    return worlds;
}

// A set outside 0 to 4 falls back to the first family instead of null, so callers can build a name
// from the result without a check.
const char* MineWorlds::BrushSetFamily(int set) {
    static const char* const families[kBrushSets] = {"meteor", "moon", "mars", "ice", "star"};
    return set >= 0 && set < kBrushSets ? families[set] : families[0];
}

const Brush* MineWorlds::MineBrush(int set, TileType_ENUM type, int variant) {
    const std::string w = BrushSetFamily(set);
    // Set 3, look "ground1" and variant 2 give "ice/ground1#2".
    auto cracked = [&](const char* look) { return Named(fmt::format("{}/{}#{}", w, look, variant)); };
    switch (type) {
        case TileType_ENUM::Boundary: {
            static const char* const looks[4] = {"boundary_sky", "boundary_stone", "boundary_mountain_left",
                                                 "boundary_mountain_right"};
            // These variants are different looks and not crack states, so their names carry no "#"
            // suffix.
            return variant >= 0 && variant < 4 ? Named(w + "/" + looks[variant]) : nullptr;
        }
        case TileType_ENUM::SkySurface: return variant == 0 ? Named(w + "/sky_surface") : nullptr;
        case TileType_ENUM::GroundSurface:
            // Variant 4 is tested before the range check because it has a name of its own; 0 to 3
            // are the crack states.
            if (variant == 4) return Named(w + "/ground_surface_floor");
            return variant >= 0 && variant < 4 ? cracked("ground_surface") : nullptr;
        default: break;
    }
    // The types left from here on all have four crack states, so one check serves them all. It
    // cannot move above the first switch, where the ground surface accepts variant 4.
    if (variant < 0 || variant > 3) return nullptr;
    switch (type) {
        case TileType_ENUM::Ground0: return cracked("ground0");
        case TileType_ENUM::Ground1: return cracked("ground1");
        case TileType_ENUM::Ground2: return cracked("ground2");
        case TileType_ENUM::Ground3: return cracked("ground3");
        case TileType_ENUM::StoneFall: return cracked("stone_fall");
        case TileType_ENUM::StoneNoFall: return cracked("stone_nofall");
        case TileType_ENUM::MountainEdgeLeft: return cracked("mountain_left");
        case TileType_ENUM::MountainEdgeRight: return cracked("mountain_right");
        default: return nullptr;
    }
}

const Brush* MineWorlds::OreBrush(TileOre_ENUM ore, int state) {
    const int kind = static_cast<int>(ore);
    // The bound has to match the length of kOreNames, since kind indexes it directly. Ore 9 in
    // state 1 becomes "ore/diamond#1".
    if (kind < 0 || kind >= 23 || state < 0 || state > 3) return nullptr;
    return Named(fmt::format("ore/{}#{}", kOreNames[kind], state));
}

const Brush* MineWorlds::BackgroundBrush(int set, BackgroundTileType_ENUM kind) {
    static const char* const looks[3] = {"background", "background_left", "background_right"};
    const int k = static_cast<int>(kind);
    // The range check comes first in the condition, so looks is never read with a kind outside 0
    // to 2.
    return k >= 0 && k < 3 ? Named(std::string(BrushSetFamily(set)) + "/" + looks[k]) : nullptr;
}

const Brush* MineWorlds::ItemBrush(TileItem_ENUM item) {
    const int k = static_cast<int>(item);
    return k >= 0 && k < 9 ? Named(std::string("item/") + kItemNames[k]) : nullptr;
}

void MineWorlds::FillMineBrushes(BrushArray2D& table, int set) {
    // The general size is set first and the two rows of another length are changed after it: one
    // brush for the sky surface, five for the ground surface. The loop reads each row's length
    // back from the table, so the sizes must be final before it starts.
    table.SetSize(11, 4);
    table.SetSizeOfChild(static_cast<int>(TileType_ENUM::SkySurface), 1);
    table.SetSizeOfChild(static_cast<int>(TileType_ENUM::GroundSurface), 5);
    for (int row = 0; row < table.Length(); ++row)
        for (int v = 0; v < table[row].Length(); ++v)
            table[row].Set(v, MineBrush(set, static_cast<TileType_ENUM>(row), v));
}

void MineWorlds::FillOreBrushes(BrushArray2D& table) {
    // The loops stay inside the ranges OreBrush accepts, so an empty cell here means the catalogue
    // lacks that brush.
    table.SetSize(23, 4);
    for (int row = 0; row < 23; ++row)
        for (int v = 0; v < 4; ++v) table[row].Set(v, OreBrush(static_cast<TileOre_ENUM>(row), v));
}

void MineWorlds::FillBackgroundBrushes(BrushArray2D& table, int set) {
    table.SetSize(1, 3);
    for (int v = 0; v < 3; ++v) table[0].Set(v, BackgroundBrush(set, static_cast<BackgroundTileType_ENUM>(v)));
}

void MineWorlds::FillItemBrushes(BrushArray2D& table) {
    // One column, as items have no crack states.
    table.SetSize(9, 1);
    for (int row = 0; row < 9; ++row) table[row].Set(0, ItemBrush(static_cast<TileItem_ENUM>(row)));
}

}  // namespace lodestar
