/*
 * Builds mines through the fixture and checks the terrain, ore, fog reveals, save loading and
 * analytics that come out. Build stops after the wake-ups, which is enough for brush tables, band
 * lines and densities; Generate goes on to lay the whole mine at once, and stepping the engine
 * takes the paced road with its waits. The fixture's mine, fog and level are overwritten by Build,
 * so the cell helpers read the latest mine only. Loops that build several mines therefore give
 * each its own engine and read their results inside that scope. Where two runs are compared, the
 * random seed is set just before building.
 */
#include "mine/MineGenFixture.h"
#include "mine/MineTextFormat.h"
#include "mine/TileSystemData.h"
#include "platform/save/SaveStore.h"
#include "player/PriceSheet.h"
#include "scenes/MineWorlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace lodestar {
namespace {

TEST_F(MineGen, BrushSetsOfTheWorlds) {
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Meteor), 0);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Moon), 1);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Star), 4);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Ice), 3);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Cheese), 4);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(Mars), 2);
    // Neither 7 nor -1 gets a set of its own: both land on set 0, the one Meteor uses, instead of
    // indexing past the tables.
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(7), 0);
    EXPECT_EQ(MineGenerator::BrushSetOfLevel(-1), 0);

    // Cheese shares set 4 with Star, so the looks read below begin with "star/". The wake-ups
    // alone choose the table; no terrain has to be generated.
    MineGenerator* g = Build(Cheese);
    EXPECT_EQ(g->mine_brushes.get(), g->StandardBrushes[4].get());
    EXPECT_EQ(M(TileType_ENUM::Ground1, 2)->look, "star/ground1#2");
    EXPECT_EQ(M(TileType_ENUM::GroundSurface, 4)->look, "star/ground_surface_floor");
}

// A row of a brush table is the code of a tile type, ore or item, and a column is its variant.
// Painting by index works only while the flags inside each brush agree with its place in the
// table.
TEST_F(MineGen, EveryBrushTableIsFull) {
    MineGenerator* g = Build(Meteor);
    for (int set = 0; set < MineWorlds::kBrushSets; ++set) {
        const BrushArray2D& m = *g->StandardBrushes[set];
        // The loops below index eleven rows, so a shorter table has to stop the test here. The
        // rows differ in length, which is why the null check asks each row for its own.
        ASSERT_EQ(m.Length(), 11);
        for (int row = 0; row < 11; ++row)
            for (int v = 0; v < m[row].Length(); ++v) EXPECT_NE(m[row][v], nullptr) << set << " " << row << " " << v;
        EXPECT_EQ(m[1].Length(), 1);
        EXPECT_EQ(m[2].Length(), 5);
        const BrushArray2D& o = *g->OreBrushes[set];
        for (int row = 0; row < 23; ++row)
            for (int v = 0; v < 4; ++v) {
                const Brush* b = o[row][v];
                ASSERT_NE(b, nullptr);
                // Every crack variant carries its kind's code, its own state and the intact strike count.
                EXPECT_EQ(TileFlags::GetTileOreType(b->userFlags), row);
                EXPECT_EQ(TileFlags::GetTileState(b->userFlags), v);
                EXPECT_EQ(TileFlags::GetStrikesToNextState(b->userFlags), TileFlags::GetStrikesToNextState(o[row][0]->userFlags));
            }
        // Only rows 3 to 10 use the four columns as crack states, so the comparison of state with
        // column starts at row 3.
        for (int row = 3; row <= 10; ++row)
            for (int v = 0; v < 4; ++v) {
                EXPECT_EQ(TileFlags::GetTileType(m[row][v]->userFlags), row);
                EXPECT_EQ(TileFlags::GetTileState(m[row][v]->userFlags), v);
            }
        // The lowest two bits of a background brush's flags repeat its column.
        for (int v = 0; v < 3; ++v) EXPECT_EQ((*g->BackgroundBrushes[set])[0][v]->userFlags & 3, v);
    }
    const BrushArray2D& items = *mine.mineManager->item_brushes;
    for (int row = 0; row < 9; ++row) EXPECT_EQ(TileFlags::GetTileItemType(items[row][0]->userFlags), row);
    // Softer near the top, harder deeper, stone hardest.
    const BrushArray2D& m = *g->StandardBrushes[0];
    // The added 1 shifts both sides of each comparison alike. Neighbouring grounds may be equally
    // hard, but stone must be strictly harder than the deepest ground.
    auto strikes = [&m](TileType_ENUM t) { return 1 + TileFlags::GetStrikesToNextState(m[static_cast<int>(t)][0]->userFlags); };
    EXPECT_LE(strikes(TileType_ENUM::Ground0), strikes(TileType_ENUM::Ground1));
    EXPECT_LE(strikes(TileType_ENUM::Ground1), strikes(TileType_ENUM::Ground2));
    EXPECT_LE(strikes(TileType_ENUM::Ground2), strikes(TileType_ENUM::Ground3));
    EXPECT_LT(strikes(TileType_ENUM::Ground3), strikes(TileType_ENUM::StoneFall));
}

TEST_F(MineGen, CrustBandsForEveryBandCombination) {
    // The three low bits of combo switch the bands on and off: 5 is binary 101, which enables
    // bands 1 and 3 and leaves band 2 off.
    for (int combo = 0; combo < 8; ++combo) {
        const bool b1 = combo & 1, b2 = combo & 2, b3 = combo & 4;
        SCOPED_TRACE(testing::Message() << "bands " << b1 << b2 << b3);
        Engine fresh;
        // The band lines are worked out during the wake-ups, so the switches must be set in the
        // tweak, which runs before them.
        MineGenerator* g = Build(Moon, [&](MineGenerator& gen) {
            gen.levelParams[Moon].crustLevel1Enabled = b1;
            gen.levelParams[Moon].crustLevel2Enabled = b2;
            gen.levelParams[Moon].crustLevel3Enabled = b3;
        });
        // Y is the mine's height, G the ground row and B the bottom boundary. The 88 rows from G
        // down are shared by the enabled bands and the ground above them, with the remainder
        // dropped: no band gives a step of 88, one gives 44, two give 29 and three give 22.
        const int Y = 128, G = 40, B = 4, n = b1 + b2 + b3, d = (Y - G) / (n + 1);
        EXPECT_EQ(g->crustDivisor, d);
        std::vector<int> lines;
        const bool on[3] = {b1, b2, b3};
        const int got[3] = {g->crustLevel1, g->crustLevel2, g->crustLevel3};
        for (int band = 0; band < 3; ++band) {
            // A disabled band has its line at 128, one past the last row, so a test such as row >=
            // line cannot succeed for it.
            if (!on[band]) {
                EXPECT_EQ(got[band], Y);
                continue;
            }
            // Lines are handed out by order among the enabled bands, not by band number. With
            // bands 1 and 3 on, band 1 starts at 40 + 29 = 69 and band 3 takes the second line, 40
            // + 58 = 98.
            lines.push_back(G + static_cast<int>(lines.size() + 1) * d);
            EXPECT_EQ(got[band], lines.back());
        }
        // The crustlvl array packs the lines in use at the front and fills up with zeros, while
        // crustLevel1 to crustLevel3 keep one place for each band. Bands 1 and 3 give 69, 98, 0
        // here but 69, 128, 98 there.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g->crustlvl[i], i < static_cast<int>(lines.size()) ? lines[i] : 0);
        EXPECT_EQ(g->ground0_bottom, n > 0 ? lines[0] : Y - B);

        // Paint the base terrain alone and read one column's bands.
        g->populateBoundaries();
        // The deepest band line reached decides the ground type. With bands 1 and 3 on, rows 41 to
        // 68 are type 3, rows 69 to 97 type 4 and rows 98 to 123 type 6.
        auto expected = [&](int r) {
            int kind = 3;
            for (int band = 0; band < 3; ++band)
                if (on[band] && r >= got[band]) kind = 4 + band;
            return kind;
        };
        for (int r = G + 1; r < Y - B; ++r) ASSERT_EQ(Type(r, 64), expected(r)) << "row " << r;
        EXPECT_EQ(Type(G, 64), static_cast<int>(TileType_ENUM::Ground0)) << "row G is ground outside a start area";
        EXPECT_EQ(Type(G - 1, 64), kSky);
    }
}

TEST_F(MineGen, TheBandExamples) {
    MineGenerator* g = Build(Moon, [](MineGenerator& gen) {
        gen.levelParams[Moon].crustLevel1Enabled = true;
        gen.levelParams[Moon].crustLevel2Enabled = false;
        gen.levelParams[Moon].crustLevel3Enabled = true;
    });
    // Two bands make 88 / 3 = 29. Band 1 ends where band 3 begins because band 2 is off, and band
    // 3 runs on to the boundary at 128 - 4 = 124, not to 98 + 29 = 127.
    EXPECT_EQ(g->crustDivisor, 29);
    EXPECT_EQ(g->ground1_top, 69);
    EXPECT_EQ(g->ground1_bottom, 98);
    EXPECT_EQ(g->ground3_top, 98);
    EXPECT_EQ(g->ground3_bottom, 124);
    EXPECT_EQ(g->crustLevel2, 128);
}

// Iron, chasm and box densities of 50 may move by up to 2 either way. A density of 19 stays put,
// and so does the artefact density even at 50, which lets other tests compare artefact counts
// exactly.
TEST_F(MineGen, DensitySpreadStaysWithinItsBounds) {
    std::set<int> seen;
    // No seed is set inside the loop: repeating one would give the same three draws each time and
    // leave the spread unproved.
    for (int run = 0; run < 30; ++run) {
        Engine fresh;
        MineGenerator* g = Build(Moon, [](MineGenerator& gen) {
            LevelParams& p = gen.levelParams[Moon];
            p.ironDensity = 50;
            p.chasmDensity = 50;
            p.boxDensity = 50;
            p.leadDensity = 19;
            p.stoneFallDensity = 19;
            p.artifactDensity = 50;
        });
        for (int d : {g->ironDensity, g->chasmDensity, g->boxDensity}) {
            EXPECT_GE(d, 48);
            EXPECT_LE(d, 52);
            seen.insert(d);
        }
        EXPECT_EQ(g->leadDensity, 19);
        EXPECT_EQ(g->stoneFallDensity, 19);
        EXPECT_EQ(g->artifactDensity, 50);
    }
    EXPECT_GT(seen.size(), 2u) << "the spread does spread";
}

TEST_F(MineGen, MoneyEstimateCountsOnlyTheEnabledBands) {
    MineGenerator* g = Build(Moon, [](MineGenerator& gen) {
        LevelParams& p = gen.levelParams[Moon];
        // Resetting to the defaults drops the world's own densities and bands, so the total comes
        // from the entries below alone. The sizes go with them and have to be set again.
        p = LevelParams();
        p.size_x = 128;
        p.size_y = 128;
        p.noiseHeight = 20;
        p.crustLevel2Enabled = true;
        p.ironDensity = 10;       // 150, always
        p.artifactDensity = 2;    // 2000, always
        p.mapDensity = 10;        // never counted
        p.nickelDensity = 10;     // band 1: off
        p.goldDensity = 10;       // band 2: 600
        p.diamondDensity = 10;    // band 3: off
    });
    EXPECT_EQ(g->totalMoneyInMine, 150 + 2000 + 600);
    EXPECT_EQ(g->crustLevel1, 128);
    // Band 2 is the only one enabled, so it takes the first line: the step is 88 / 2 = 44 and the
    // line is row 84.
    EXPECT_EQ(g->crustLevel2, 40 + 88 / 2);
    EXPECT_EQ(g->crustLevel3, 128);
}

TEST_F(MineGen, LeftStartAreaAtTheDefaultSizes) {
    Generate(Moon, MineGenStartArea::LEFT, Bare);
    const int G = 40;
    // The left wall's slope, with sky boundary above and the wall inside below it.
    for (int c = 0; c < 10; ++c) {
        // The slope drops one row for each column, from row 30 in column 0 to row 39 in column 9.
        const int d = 30 + c;
        EXPECT_EQ(BrushAt(d, c), M(TileType_ENUM::Boundary, 3)) << c;
        EXPECT_EQ(BrushAt(d - 1, c), M(TileType_ENUM::Boundary, 0)) << c;
        // What lies under the slope changes at the ground row. Column 8 has its slope at row 38
        // and the surface look at 39; column 9 has its slope at row 39, so the cell below is row
        // 40 and already plain boundary.
        EXPECT_EQ(BrushAt(d + 1 < G ? d + 1 : G, c), d + 1 < G ? M(TileType_ENUM::GroundSurface, 4) : M(TileType_ENUM::Boundary, 1));
        EXPECT_TRUE(fog->Revealed(d, c) && fog->Revealed(d - 1, c) && fog->Revealed(d + 1, c));
    }
    // Facilities on row 39.
    EXPECT_EQ(Item(39, 13), static_cast<int>(TileItem_ENUM::Rocket));
    EXPECT_EQ(Item(39, 15), static_cast<int>(TileItem_ENUM::Respawn));
    EXPECT_EQ(Item(39, 17), static_cast<int>(TileItem_ENUM::Store));
    EXPECT_EQ(Item(39, 19), static_cast<int>(TileItem_ENUM::FuelStation));
    EXPECT_EQ(Item(39, 21), static_cast<int>(TileItem_ENUM::O2Station));
    // Facilities stand on odd columns from 13 to 21. The cells between them must stay sky, so that
    // nothing blocks the way along row 39.
    for (int c = 10; c <= 22; ++c) {
        if (c != 13 && c != 15 && c != 17 && c != 19 && c != 21) {
            EXPECT_EQ(Type(39, c), kSky) << c;
        }
    }
    // The floor: the fixed look on columns 11 to 21, plain surface at both ends.
    for (int c = 11; c <= 21; ++c) EXPECT_EQ(BrushAt(40, c), M(TileType_ENUM::GroundSurface, 4)) << c;
    EXPECT_EQ(BrushAt(40, 10), M(TileType_ENUM::GroundSurface, 0));
    EXPECT_EQ(BrushAt(40, 22), M(TileType_ENUM::GroundSurface, 0));
    // The tunnel through to the shaft, the shaft and its cap.
    for (int c = 23; c <= 30; ++c) {
        // The tunnel is carved, not painted with sky: its cells hold no tile, so Type would give
        // -1 here.
        EXPECT_EQ(ts().GetTile(39, c), nullptr) << c;
        EXPECT_TRUE(fog->Revealed(39, c));
    }
    // Twelve lift pieces fill rows 39 to 50, and the stone cap on row 51 reaches one column to
    // either side of the shaft.
    for (int r = 39; r <= 50; ++r) {
        EXPECT_EQ(Item(r, 31), static_cast<int>(TileItem_ENUM::Elevator)) << r;
        EXPECT_TRUE(fog->Revealed(r, 31));
    }
    EXPECT_NE(Item(51, 31), static_cast<int>(TileItem_ENUM::Elevator));
    for (int c : {30, 31, 32}) EXPECT_EQ(BrushAt(51, c), M(TileType_ENUM::StoneFall, 0)) << c;
    // The wall behind the tunnel's mouth uses background variant 1, the one the surface edge pass
    // puts behind a left mountain edge.
    EXPECT_EQ(bg().GetTile(39, 23)->brush, (*mine.mineGenerator->background_brushes)[0][1]);
    // Next to the start area the hills begin flat and rise one row at most.
    EXPECT_GE(FirstSolid(23), 39);
    // Rows count downwards, so a lower bound on the row is an upper bound on the hill: column 24
    // may rise to row 38 and no higher.
    EXPECT_GE(FirstSolid(24), 38);
}

// Wall, facilities and floor are exact mirror images, column c going to 127 - c: the rocket moves
// from 13 to 114 and the slope's row becomes 157 - c.
TEST_F(MineGen, RightStartAreaMirrorsTheLeft) {
    Generate(Moon, MineGenStartArea::RIGHT, Bare);
    // L = 118: the start area spans 105 to 117.
    for (int c = 118; c < 128; ++c) EXPECT_EQ(BrushAt(157 - c, c), M(TileType_ENUM::Boundary, 2)) << c;
    EXPECT_EQ(Item(39, 114), static_cast<int>(TileItem_ENUM::Rocket));
    EXPECT_EQ(Item(39, 112), static_cast<int>(TileItem_ENUM::Respawn));
    EXPECT_EQ(Item(39, 110), static_cast<int>(TileItem_ENUM::Store));
    EXPECT_EQ(Item(39, 108), static_cast<int>(TileItem_ENUM::FuelStation));
    EXPECT_EQ(Item(39, 106), static_cast<int>(TileItem_ENUM::O2Station));
    for (int c = 106; c <= 116; ++c) EXPECT_EQ(BrushAt(40, c), M(TileType_ENUM::GroundSurface, 4)) << c;
    EXPECT_EQ(BrushAt(40, 117), M(TileType_ENUM::GroundSurface, 0));
    // The tunnel and shaft mirror around 128, not 127: column 23 goes to 105 and the shaft from 31
    // to 97. The tunnel thus begins right beside the last station, above the column 105 that
    // mirrors 22.
    for (int c = 98; c <= 105; ++c) EXPECT_EQ(ts().GetTile(39, c), nullptr) << c;
    for (int r = 39; r <= 50; ++r) EXPECT_EQ(Item(r, 97), static_cast<int>(TileItem_ENUM::Elevator)) << r;
    for (int c : {96, 97, 98}) EXPECT_EQ(BrushAt(51, c), M(TileType_ENUM::StoneFall, 0)) << c;
    EXPECT_EQ(bg().GetTile(39, 104)->brush, (*mine.mineGenerator->background_brushes)[0][2]);
    EXPECT_GE(FirstSolid(104), 39);
    EXPECT_GE(FirstSolid(103), 38);
}

TEST_F(MineGen, MiddleStartAreaIsOneFlatBlock) {
    Generate(Moon, MineGenStartArea::MIDDLE, Bare);
    // Xs = 57: the block spans 52 to 70, its top row where the shaft starts.
    int F = 0;
    while (Item(F, 52) != static_cast<int>(TileItem_ENUM::Elevator) && F < 60) ++F;
    // The block can stand on a hill, so its row has to be searched for. The search gives up at 60
    // when it meets no shaft, and this check turns that into a failure before the rows around F
    // are read.
    ASSERT_LT(F, 40);
    for (int c = 53; c <= 70; ++c) {
        const TileData* below = ts().GetTile(F + 1, c);
        ASSERT_NE(below, nullptr) << c;
        EXPECT_EQ(TileFlags::GetTileType(below->userFlags), kSurface) << c;
    }
    for (int c = 58; c <= 68; ++c) EXPECT_EQ(BrushAt(F + 1, c), M(TileType_ENUM::GroundSurface, 4)) << c;
    // The facilities run in the order of the right start area, O2 station lowest and rocket
    // highest in column number, with the tunnel and shaft on their left.
    EXPECT_EQ(Item(F, 66), static_cast<int>(TileItem_ENUM::Rocket));
    EXPECT_EQ(Item(F, 64), static_cast<int>(TileItem_ENUM::Respawn));
    EXPECT_EQ(Item(F, 62), static_cast<int>(TileItem_ENUM::Store));
    EXPECT_EQ(Item(F, 60), static_cast<int>(TileItem_ENUM::FuelStation));
    EXPECT_EQ(Item(F, 58), static_cast<int>(TileItem_ENUM::O2Station));
    for (int c = 53; c <= 57; ++c) EXPECT_EQ(ts().GetTile(F, c), nullptr) << c;
    // Eleven pieces, rows F to F + 10, against the twelve of the side layouts. The cap follows
    // directly on row F + 11.
    for (int r = F; r <= F + 10; ++r) EXPECT_EQ(Item(r, 52), static_cast<int>(TileItem_ENUM::Elevator)) << r;
    EXPECT_NE(Item(F + 11, 52), static_cast<int>(TileItem_ENUM::Elevator)) << "one piece shorter than the side shafts";
    for (int c : {51, 52, 53}) EXPECT_EQ(BrushAt(F + 11, c), M(TileType_ENUM::StoneFall, 0)) << c;
    EXPECT_TRUE(fog->Revealed(F, 52));
}

// Where nothing else reveals a column, its surface step reveals the three cells around its top row F.
TEST_F(MineGen, ColumnStepRevealsAroundEachTop) {
    // With a noise height of 2 no hill rises: every top row is G - 1.
    const struct {
        // The ranges leave out columns that other steps reveal as well. In the middle layout that
        // is only the shaft and tunnel, 52 to 57; the rest of the block, 58 to 70, is revealed by
        // the surface step and stays in.
        MineGenStartArea start;
        std::vector<std::pair<int, int>> quietColumns;  // outside walls, start area, tunnel and shaft
    } variants[] = {{MineGenStartArea::LEFT, {{32, 117}}},
                    {MineGenStartArea::RIGHT, {{10, 96}}},
                    {MineGenStartArea::MIDDLE, {{10, 51}, {58, 117}}}};
    for (const auto& v : variants) {
        SCOPED_TRACE(static_cast<int>(v.start));
        Engine fresh;
        Generate(Moon, v.start, [](MineGenerator& g) {
            Bare(g);
            g.levelParams[Moon].noiseHeight = 2;
        });
        // The top row is G - 1 = 39, so the three cells around it are rows 38, 39 and 40. A fourth
        // row would mean that some other step had touched the column.
        for (const auto& [first, last] : v.quietColumns)
            for (int c = first; c <= last; ++c) ASSERT_EQ(RevealedRows(c), (std::vector<int>{38, 39, 40})) << c;
    }
}

// The edge pass reads each surface column against its neighbours' top rows (taken from the reveals).
TEST_F(MineGen, SurfaceEdgesFollowTheNeighbouringTops) {
    // One counter for each outcome of the edge pass. Without them the loop could succeed on flat
    // mines in which a case never came up.
    int dips = 0, leftEdges = 0, rightEdges = 0, plain = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed)
        for (MineGenStartArea start : {MineGenStartArea::LEFT, MineGenStartArea::RIGHT}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " start " << static_cast<int>(start));
            Engine fresh;
            // The hills are drawn during generation, so the seed has to be set before Generate,
            // after the new engine is made.
            Random::InitState(seed);
            Generate(Moon, start, Bare);
            const int first = start == MineGenStartArea::LEFT ? 32 : 10;
            const int last = start == MineGenStartArea::LEFT ? 117 : 96;
            std::map<int, int> top;
            for (int c = first; c <= last; ++c) {
                // The top row is recovered as the middle of the three revealed rows, independently
                // of the tiles being judged. The two checks insist on three neighbouring rows,
                // since the middle would otherwise mean nothing.
                const std::vector<int> rows = RevealedRows(c);
                ASSERT_EQ(rows.size(), 3u) << c;
                ASSERT_EQ(rows[2], rows[0] + 2) << c;
                top[c] = rows[1];
            }
            const BrushArray2D& bgBrushes = *mine.mineGenerator->background_brushes;
            auto bgAt = [this](int r, int c) {
                const TileData* t = bg().GetTile(r, c);
                return t == nullptr ? nullptr : t->brush;
            };
            // Both end columns are skipped because each lacks a neighbour in the map, and reading
            // a missing key would quietly add a top row of 0.
            for (int c = first + 1; c < last; ++c) {
                const int R = top[c];
                // A smaller row is higher up. With tops 39, 39, 38 the middle column has only its
                // right neighbour above it, so it becomes a left edge; with 38, 39, 38 it is a
                // dip.
                const bool risingRight = top[c + 1] < R, risingLeft = top[c - 1] < R;
                EXPECT_EQ(BrushAt(R + 1, c), M(TileType_ENUM::GroundSurface, 0)) << c;
                if (risingRight && risingLeft) {
                    ++dips;
                    // A dip one column wide is filled to its top row with surface, and the
                    // background wall moves up with it to row R.
                    EXPECT_EQ(BrushAt(R, c), M(TileType_ENUM::GroundSurface, 0)) << "dip filled at " << c;
                    EXPECT_EQ(bgAt(R, c), bgBrushes[0][0]) << c;
                } else if (risingRight) {
                    ++leftEdges;
                    EXPECT_EQ(BrushAt(R, c), M(TileType_ENUM::MountainEdgeLeft, 0)) << c;
                    EXPECT_EQ(bgAt(R, c), bgBrushes[0][1]) << c;
                    // An edge tile covers only part of the surface step, so the wall has its
                    // slanted variant behind the edge and the full variant one row below.
                    EXPECT_EQ(bgAt(R + 1, c), bgBrushes[0][0]) << c;
                } else if (risingLeft) {
                    ++rightEdges;
                    EXPECT_EQ(BrushAt(R, c), M(TileType_ENUM::MountainEdgeRight, 0)) << c;
                    EXPECT_EQ(bgAt(R, c), bgBrushes[0][2]) << c;
                    EXPECT_EQ(bgAt(R + 1, c), bgBrushes[0][0]) << c;
                } else {
                    // With no higher neighbour the top row R itself stays open sky, and both the
                    // surface and the wall begin at R + 1.
                    ++plain;
                    EXPECT_EQ(Type(R, c), kSky) << c;
                    EXPECT_EQ(bgAt(R + 1, c), bgBrushes[0][0]) << c;
                }
            }
        }
    EXPECT_GT(dips, 0);
    EXPECT_GT(leftEdges, 0);
    EXPECT_GT(rightEdges, 0);
    EXPECT_GT(plain, 0);
}

TEST_F(MineGen, MiddleBlockTakesTheHeightOfTheHillBeforeIt) {
    // Xs = 57: the block spans 52 to 70 with the shaft on its first column; 51 is the last hill column.
    int raised = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Engine fresh;
        Random::InitState(seed);
        Generate(Moon, MineGenStartArea::MIDDLE, Bare);
        // Column 51 is the last one before the shaft, and the middle of its three revealed rows is
        // the height the block must copy.
        const std::vector<int> hill = RevealedRows(51);
        ASSERT_EQ(hill.size(), 3u);
        const int F = hill[1];
        EXPECT_EQ(Item(F, 52), static_cast<int>(TileItem_ENUM::Elevator));
        EXPECT_NE(Item(F - 1, 52), static_cast<int>(TileItem_ENUM::Elevator)) << "the shaft starts on the block's top row";
        // The check starts at 58 because the shaft and tunnel in columns 52 to 57 have reveals of
        // their own.
        for (int c = 58; c <= 70; ++c) EXPECT_EQ(RevealedRows(c), (std::vector<int>{F - 1, F, F + 1})) << c;
        // Counts blocks above the flat height of row 39. On flat mines alone, a block with a fixed
        // height would go unnoticed.
        raised += F < mine.mineGenerator->groundLevel - 1;
    }
    EXPECT_GT(raised, 0) << "some block stands on a hill";
}

TEST_F(MineGen, ChasmsStartInTheirRowsAndRunTheirDepth) {
    // A shallow field keeps the row range small: rows [T0 + G, Y - B - max) = [44, 56), depth [2, 4).
    MineGenerator* g = Build(Moon, [](MineGenerator& gen) {
        Bare(gen);
        gen.levelParams[Moon].size_x = 48;
        gen.levelParams[Moon].size_y = 64;
        gen.levelParams[Moon].chasmDepthMin = 2;
        gen.levelParams[Moon].chasmDepthMax = 4;
    });
    std::set<int> tops, depths;
    // Repainting the base terrain closes the previous chasm, so each round sees a single one. The
    // 150 rounds are there to hit both ends of the ranges, which are checked exactly.
    for (int i = 0; i < 150; ++i) {
        g->populateBoundaries();
        g->populateChasm(1);
        std::vector<TileIndex> open;
        for (int r = 0; r < 64; ++r)
            for (int c = 0; c < 48; ++c)
                if (ts().GetTile(r, c) == nullptr) {
                    open.push_back({r, c});
                    ASSERT_NE(bg().GetTile(r, c), nullptr) << "the wall stays behind a chasm";
                }
        ASSERT_FALSE(open.empty());
        // The scan went row by row, so for one unbroken vertical chasm the k-th open cell must lie
        // k rows below the first, in the same column.
        for (size_t k = 0; k < open.size(); ++k) {
            ASSERT_EQ(open[k].column, open[0].column);
            ASSERT_EQ(open[k].row, open[0].row + static_cast<int>(k));
        }
        tops.insert(open[0].row);
        depths.insert(static_cast<int>(open.size()));
    }
    EXPECT_EQ(*tops.begin(), 44);
    // The upper limits are exclusive: with 64 - 4 - 4 = 56 the last start row is 55, and a maximum
    // depth of 4 gives chasms of 2 or 3 cells. Even the deepest one from row 55 ends above the
    // boundary at row 60.
    EXPECT_EQ(*tops.rbegin(), 55);
    EXPECT_EQ(depths, (std::set<int>{2, 3}));
}

TEST_F(MineGen, NoSkyBelowTheGroundAndStoneAtTheBottom) {
    for (Level_Enum world : {Meteor, Cheese, Mars})
        for (MineGenStartArea start : {MineGenStartArea::LEFT, MineGenStartArea::MIDDLE, MineGenStartArea::RIGHT}) {
            SCOPED_TRACE(testing::Message() << world << " " << static_cast<int>(start));
            Engine fresh;
            MineGenerator* g = Generate(world, start, [](MineGenerator& gen) { gen.boundaryWidth_btm = 6; });
            // Carved cells give -1 and pass: below the ground a hole is allowed, but a sky tile is
            // not.
            for (int r = g->groundLevel; r < g->size_y; ++r)
                for (int c = 0; c < g->size_x; ++c) ASSERT_NE(Type(r, c), kSky) << r << " " << c;
            for (int r = g->size_y - 6; r < g->size_y; ++r)
                for (int c = 0; c < g->size_x; ++c) ASSERT_EQ(BrushAt(r, c), M(TileType_ENUM::Boundary, 1)) << r << " " << c;
            // No stone on row G - 2 and no hill higher than N - 4 rows over the ground.
            for (int c = g->boundaryWidth_sides; c < g->size_x - g->boundaryWidth_sides; ++c) {
                const int t = Type(g->groundLevel - 2, c);
                EXPECT_NE(t, static_cast<int>(TileType_ENUM::StoneFall));
                EXPECT_NE(t, static_cast<int>(TileType_ENUM::StoneNoFall));
                // With ground row 40 and a noise height of 20 this covers rows 0 to 22, since the
                // highest hill reaches 16 rows above row 39. It relies on those rows being fully
                // tiled, because the tile is read without a null check.
                for (int r = 0; r < g->groundLevel - (g->noiseHeight - 4) - 1; ++r)
                    EXPECT_FALSE(TileFlags::TileIsGround(ts().GetTile(r, c)->userFlags)) << r << " " << c;
            }
        }
}

TEST_F(MineGen, EveryOreLiesInItsBandAndTheArtefactListMatchesTheMine) {
    for (Level_Enum world : {Meteor, Moon, Star, Ice, Cheese, Mars}) {
        SCOPED_TRACE(world);
        Engine fresh;
        MineGenerator* g = Generate(world, MineGenStartArea::LEFT);
        const int T0 = g->boundaryWidth_top, Yb = g->size_y - g->boundaryWidth_btm, N = g->noiseHeight;
        // Gives the rows an ore may occupy, top included and bottom excluded: its band widened by
        // the noise height on each side and kept inside the boundaries. With band 1 alone at row
        // 84, a noise height of 20 and boundaries of 4, band 0 ore may lie in rows 4 to 103 and
        // band 1 ore in rows 64 to 123. Kinds in none of the sets may lie anywhere.
        auto range = [&](int ore) -> std::pair<int, int> {
            static const std::set<int> band0 = {0, 1, 4, 10}, band1 = {2, 3, 5, 13, 15}, band2 = {6, 11, 12, 14},
                                       band3 = {7, 8, 9, 17, 18};
            auto clampBottom = [&](int b) { return std::clamp(b, T0, Yb); };
            if (band0.count(ore)) return {T0, clampBottom(N + g->crustLevel1)};
            if (band1.count(ore)) return {g->crustLevel1 - N, clampBottom(N + g->crustLevel2)};
            if (band2.count(ore)) return {g->crustLevel2 - N, clampBottom(N + g->crustLevel3)};
            if (band3.count(ore)) return {g->crustLevel3 - N, Yb};
            return {T0, Yb};
        };
        std::set<int> kinds;
        int ores = 0;
        for (int r = 0; r < g->size_y; ++r)
            for (int c = 0; c < g->size_x; ++c) {
                const TileData* t = ts().GetTile(r, c);
                if (t == nullptr || !TileFlags::TileIsOre(t->userFlags)) continue;
                const int ore = TileFlags::GetTileOreType(t->userFlags);
                const auto [top, bottom] = range(ore);
                EXPECT_GE(r, top) << "ore " << ore;
                EXPECT_LT(r, bottom) << "ore " << ore;
                EXPECT_GE(c, g->boundaryWidth_sides);
                EXPECT_LT(c, g->size_x - g->boundaryWidth_sides);
                kinds.insert(ore);
                ++ores;
            }
        EXPECT_GT(ores, 200);
        // The row ranges cannot catch ore of a disabled band, since its line at the mine's height
        // less the noise height still leaves rows inside the field. One kind from each band is
        // therefore checked for presence.
        EXPECT_EQ(kinds.count(2) != 0, g->crustLevel1Enabled) << "nickel only with band 1";
        EXPECT_EQ(kinds.count(6) != 0, g->crustLevel2Enabled) << "gold only with band 2";
        EXPECT_EQ(kinds.count(7) != 0, g->crustLevel3Enabled) << "platinum only with band 3";

        // Compares positions as cells and ignores their order. A multiset is used so that an
        // artefact listed twice does not pass as one.
        auto cells = [&](const std::vector<Vector3>& points) {
            std::multiset<std::pair<int, int>> out;
            for (const Vector3& p : points) {
                const TileIndex i = ts().ClosestTileIndexFromWorld(p);
                out.insert({i.row, i.column});
            }
            return out;
        };
        const auto listed = cells(mine.mineManager->artifactLocationList);
        // The list collected during generation must equal the one rebuilt from the finished mine,
        // and its length must equal the artefact density, which has no spread.
        EXPECT_EQ(listed, cells(g->FindArtifactsForBadSaveFile()));
        EXPECT_EQ(static_cast<int>(listed.size()), g->artifactDensity);
    }
}

// The same seed without ore shows the ground each ore tile replaced.
TEST_F(MineGen, EveryOreReplacesGroundOfItsOwnBand) {
    // Zeroes the ore densities but leaves stones and chasms alone. The comparison relies on this
    // not shifting the random numbers that shape the ground, so a change in the order of draws can
    // break the test.
    auto noOre = [](LevelParams& p) {
        for (int* d : {&p.ironDensity, &p.leadDensity, &p.nickelDensity, &p.cobaltDensity, &p.copperDensity,
                       &p.silverDensity, &p.goldDensity, &p.platinumDensity, &p.uraniumDensity, &p.diamondDensity,
                       &p.amethystDensity, &p.sapphireDensity, &p.rubyDensity, &p.garnetDensity, &p.emeraldDensity,
                       &p.topazDensity, &p.mapDensity, &p.bonesDensity, &p.fossilDensity, &p.artifactDensity,
                       &p.collectibleDensity, &p.boxDensity})
            *d = 0;
    };
    // The ground type that each ore code must replace, 3 for the top ground to 6 for band 3. A -1
    // means any of the four.
    const int band[23] = {3, 3, 4, 4, 3, 4, 5, 6, 6, 6, 3, 5, 5, 4, 5, 4, -1, 6, 6, -1, -1, -1, -1};
    for (Level_Enum world : {Meteor, Moon, Star, Ice, Cheese, Mars}) {
        SCOPED_TRACE(world);
        std::vector<int> ground;
        {
            // The first mine lives only in this block. Its tile types are copied out row by row,
            // so the cell at r, c is found later at r * columns + c.
            Engine fresh;
            Random::InitState(77);
            Generate(world, MineGenStartArea::LEFT, [&](MineGenerator& g) { noOre(g.levelParams[world]); });
            for (int r = 0; r < ts().RowCount(); ++r)
                for (int c = 0; c < ts().ColumnCount(); ++c) ground.push_back(Type(r, c));
        }
        Engine fresh;
        Random::InitState(77);
        MineGenerator* g = Generate(world, MineGenStartArea::LEFT);
        std::map<int, int> count;
        for (int r = 0; r < ts().RowCount(); ++r)
            for (int c = 0; c < ts().ColumnCount(); ++c) {
                const TileData* t = ts().GetTile(r, c);
                if (t == nullptr || !TileFlags::TileIsOre(t->userFlags)) continue;
                const int ore = TileFlags::GetTileOreType(t->userFlags);
                const int was = ground[static_cast<size_t>(r * ts().ColumnCount() + c)];
                // Ore with no band of its own may replace any of the four grounds, but not
                // surface, stone or boundary.
                if (band[ore] < 0)
                    EXPECT_TRUE(was >= 3 && was <= 6) << "ore " << ore << " on " << was;
                else
                    EXPECT_EQ(was, band[ore]) << "ore " << ore << " at " << r << " " << c;
                ++count[ore];
            }
        // Read from the generator after the spread, since the settings may differ from what was
        // placed. The order must follow the ore codes, as the index is used for both.
        const int densities[] = {g->ironDensity, g->leadDensity, g->nickelDensity, g->cobaltDensity, g->copperDensity,
                                 g->silverDensity, g->goldDensity, g->platinumDensity, g->uraniumDensity,
                                 g->diamondDensity, g->amethystDensity, g->sapphireDensity, g->rubyDensity,
                                 g->garnetDensity, g->emeraldDensity, g->topazDensity, g->mapDensity, g->bonesDensity,
                                 g->fossilDensity, g->artifactDensity, g->collectibleDensity, g->boxDensity};
        const bool enabled[4] = {true, g->crustLevel1Enabled, g->crustLevel2Enabled, g->crustLevel3Enabled};
        for (int ore = 0; ore < 22; ++ore) {
            // The test for a negative band comes first and keeps -1 from being used as an index.
            // Nickel, code 2, has ground type 4 and so looks at enabled[1], band 1's switch.
            const bool placed = band[ore] < 0 || enabled[band[ore] - 3];
            EXPECT_EQ(count[ore], placed ? densities[ore] : 0) << "ore " << ore;
        }
    }
}

TEST_F(MineGen, TheWaitsDoNotChangeTheMine) {
    std::string quick, paced;
    {
        Engine fresh;
        Random::InitState(5);
        MineGenerator* g = Build(Mars);
        g->GenerateMineWithoutWaits();
        quick = MineTextFormat::Write(*g, Mars, 5);
    }
    {
        Engine fresh;
        // The paced road reports an analytics event, and the fixture's setup gave a recorder only
        // to its own engine, so this engine needs one as well.
        fresh.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
        // The same seed as the quick run, set again because that run has used up random numbers.
        // The text written for both carries the same world and seed, so a difference can come only
        // from the mine.
        Random::InitState(5);
        MineGenerator* g = Build(Mars);
        for (int i = 0; i < 100 && !mine.mineManager->MapLoaded; ++i) fresh.Step();
        paced = MineTextFormat::Write(*g, Mars, 5);
    }
    EXPECT_EQ(quick, paced);
}

TEST_F(MineGen, BoundedDrawsEndOnAMineWithoutGround) {
    MineGenerator* g = Build(Moon);
    // The layers are still empty: nothing fits anywhere.
    g->populateOre(TileOre_ENUM::Iron, 50, static_cast<int>(TileType_ENUM::Ground0));
    // The invalid type stands for any ground, as artefacts have no band. Coming back at all is
    // part of the check: with no fitting cell, drawing until one is found would not end.
    g->populateOre(TileOre_ENUM::Artifact, 4, static_cast<int>(TileType_ENUM::_Invalid));
    g->populateStone(TileType_ENUM::StoneFall, 20);
    g->populateChasm(10);
    // All sky: still nothing.
    for (int r = 0; r < 128; ++r)
        for (int c = 0; c < 128; ++c) ts().PaintTile(r, c, M(TileType_ENUM::SkySurface, 0));
    g->populateOre(TileOre_ENUM::Gold, 30, static_cast<int>(TileType_ENUM::Ground2));
    g->populateStone(TileType_ENUM::StoneNoFall, 20);
    g->populateChasm(10);
    // Sky must not be mistaken for ground: no cell has changed, and the artefact list has gained
    // no entry for a piece that was not placed.
    for (int r = 0; r < 128; ++r)
        for (int c = 0; c < 128; ++c) ASSERT_EQ(Type(r, c), kSky);
    EXPECT_TRUE(mine.mineManager->artifactLocationList.empty());
}

TEST_F(MineGen, NewMineSetsMapLoadedOnlyAfterItsWaits) {
    MineGenerator* g = Build(Moon);
    engine.Step();
    EXPECT_TRUE(g->loading);
    // Starts at 1 because the step above already counts as a frame.
    int frames = 1;
    while (!mine.mineManager->MapLoaded && frames < 200) {
        engine.Step();
        ++frames;
    }
    EXPECT_TRUE(mine.mineManager->MapLoaded);
    // Six waits of 0.2 s at 60 frames a second.
    EXPECT_GE(frames, 72);
    // 6 * 0.2 * 60 is 72 frames; the 8 above that leave room for waits that end a frame late.
    EXPECT_LE(frames, 80);
    EXPECT_FALSE(ts().bulkEditing());
    EXPECT_NE(ts().GetTile(45, 64), nullptr);

    // One event for one mine, asserted before it is indexed. The slot of 2 comes from the
    // fixture's Build, and the money is the generator's own estimate.
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& e = analytics->events[0];
    EXPECT_EQ(e.name, "LevelSceneLoaded");
    const AnalyticsData expected = {{"level", std::string("Moon")},
                                    {"slot", int64_t{2}},
                                    {"newOrLoad", std::string("new")},
                                    {"moneyInMine", int64_t{g->totalMoneyInMine}}};
    EXPECT_EQ(e.data, expected);
    EXPECT_GT(g->totalMoneyInMine, 0);
}

TEST_F(MineGen, SavedLevelFileTakesTheLoadRoad) {
    // The file for slot 2 and this world only has to exist to choose the load road; the stamp in
    // it describes no map.
    ASSERT_TRUE(SaveStore::SaveInt("SG2L3.dat?tag=stamp", 1));
    MineGenerator* g = Build(Ice);
    for (int i = 0; i < 100 && !mine.mineManager->MapLoaded; ++i) engine.Step();
    EXPECT_TRUE(mine.mineManager->MapLoaded) << "a file without a map still ends with a mine";
    ASSERT_FALSE(analytics->events.empty());
    const AnalyticsData expected = {{"level", std::string("Ice")},
                                    {"slot", int64_t{2}},
                                    {"newOrLoad", std::string("load")},
                                    {"moneyInMine", int64_t{0}}};
    EXPECT_EQ(analytics->events[0].data, expected);
    EXPECT_GT(g->totalMoneyInMine, 0);
}

TEST_F(MineGen, ASavedMapIsTheMineThatLoads) {
    const Brush* ground = MineWorlds::MineBrush(MineGenerator::BrushSetOfLevel(Ice), TileType_ENUM::Ground0, 0);
    // The unknown first entry pushes the real brush to index 1. A loader that ignored the index,
    // or dropped unknown entries and closed the gap, would not paint this brush.
    ASSERT_TRUE(SaveStore::SaveList("SG2L3.dat?tag=BrushGuidList", std::vector<std::string>{"no-such-brush", ground->guid}));
    TileSystemData cell;
    cell.row = 45;
    cell.col = 64;
    cell.mineBrushExists = true;
    cell.mineBrush = 1;
    ASSERT_TRUE(SaveStore::SaveList("SG2L3.dat?tag=TileDataList", std::vector<TileSystemData>{cell}));
    Build(Ice);
    const int frames = StepUntilMapLoaded(engine);
    ASSERT_TRUE(mine.mineManager->MapLoaded);
    EXPECT_GE(frames, 12) << "one wait of 0.2 s after the map part";
    // One saved cell must give exactly one tile. A second one would show that generation had run
    // over the loaded map.
    for (int r = 0; r < ts().RowCount(); ++r)
        for (int c = 0; c < ts().ColumnCount(); ++c)
            ASSERT_EQ(BrushAt(r, c), r == 45 && c == 64 ? ground : nullptr) << r << " " << c;
    EXPECT_TRUE(fog->reveals.empty()) << "nothing generated";
    EXPECT_TRUE(mine.mineManager->artifactLocationList.empty());
}

TEST_F(MineGen, ChallengeLevelBuildsNoMap) {
    MineGenerator* g = Build(Moon, {}, false, true);
    // 120 frames are 2 seconds, well past the 80 in which an ordinary new mine is finished.
    engine.RunFrames(120);
    EXPECT_FALSE(mine.mineManager->MapLoaded);
    // Read from the generator directly, because the ts() helper would dereference the unset layer.
    EXPECT_FALSE(g->mineTS);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(MineGen, TutorialPlacesItsMineAndUncoversTheSky) {
    MineGenerator* g = Build(Mars, {}, true);
    EXPECT_FALSE(g->mineTS) << "the tutorial makes no layers at wake-up";
    engine.Step();
    ASSERT_TRUE(mine.mineManager->MapLoaded) << "at once, without waits";
    ASSERT_TRUE(g->mineTS);
    // The tile system manager must hold the very layer the generator uses, or digging and
    // generation would work on different maps.
    EXPECT_EQ(mine.tileSystemManager->MineTileSystem.get(), g->mineTS.get());
    EXPECT_EQ(g->mineTS->transform()->parent(), mine.tileSystemManager->transform());
    EXPECT_EQ(g->backgroundTS->transform()->localPosition(), Vector3(0.0f, 0.0f, 0.5f));
    ASSERT_TRUE(g->supportTS && g->bridgeTS);
    EXPECT_EQ(g->mine_brushes.get(), g->StandardBrushes[2].get());

    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "Tutorial");
    const AnalyticsData expected = {{"started", true}, {"droppedOut", false}, {"appClosed", false}, {"completed", false}};
    EXPECT_EQ(analytics->events[0].data, expected);

    // Each column down to its surface cell, one more under a mountain edge.
    const TileSystem& layer = *g->mineTS;
    std::set<std::pair<int, int>> want;
    for (int c = 0; c < layer.ColumnCount(); ++c) {
        // A column without a surface or edge tile keeps the last row as its stop, so it is
        // expected to be uncovered completely.
        int stop = layer.RowCount() - 1;
        bool edge = false;
        for (int r = 0; r < layer.RowCount(); ++r) {
            const TileData* t = layer.GetTile(r, c);
            // An empty cell counts as -1 and the walk goes on down, so gaps above the surface do
            // not end it.
            const int type = t ? TileFlags::GetTileType(t->userFlags) : -1;
            if (type == kSurface || type == 9 || type == 10) {
                stop = r;
                edge = type != kSurface;
                break;
            }
        }
        // The extra row is for edges only, since an edge tile sits on top of the surface cell
        // below it. Column 30 has its edge at row 9 and is uncovered through row 10.
        for (int r = 0; r <= stop + (edge ? 1 : 0); ++r) want.insert({r, c});
    }
    // Equality of the two sets works both ways: no sky cell is left covered and nothing beneath
    // the surface is shown.
    EXPECT_EQ(fog->RevealedCells(), want);
    EXPECT_TRUE(fog->Revealed(10, 5));
    EXPECT_FALSE(fog->Revealed(11, 5));
    EXPECT_TRUE(fog->Revealed(10, 30)) << "below the mountain edge at (9, 30)";
    EXPECT_FALSE(fog->Revealed(11, 30));
    EXPECT_TRUE(fog->Revealed(5, 33));
    EXPECT_FALSE(fog->Revealed(6, 33));
    for (uint8_t v : fog->values) EXPECT_EQ(v, 255);
}

}  // namespace
}  // namespace lodestar
