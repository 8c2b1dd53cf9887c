/*
 * Paints tiles with chosen brushes, works them through the manager by strike, blast, direct break
 * or falling check, and reads back flags, brushes, effects, sounds and pickups. The strike tests
 * come first and fix the cracking rule that later tests lean on when they pick a strength high
 * enough to break a tile at once. Drops, box draws and showers arrive on timers, so those tests
 * step the clock by quarter seconds before counting. Tests that compare sounds or fog reveals call
 * Forget just before the action they measure. Random results are pinned by seeding, or by a
 * precision level at which the roll is certain.
 */
#include "mine/FallDelay.h"
#include "mine/MineWorkFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using MineDigging = MineWork;

// The shared target cell. Tests that need neighbours place them as offsets from it, so moving it
// moves whole layouts, including the 15 by 15 dynamite field.
constexpr int kRow = 55, kCol = 60;
const TileIndex kCell(kRow, kCol);

// Strikes from above with both stone tools off unless asked for, so a stone tile refuses the blow
// by default. The result is the manager's answer: a tile type number or 63.
int Strike(MineManager& m, TileIndex cell, int strength, bool stoneFall = false, bool stoneNoFall = false) {
    return m.MineTileAtIndex(cell, stoneFall, stoneNoFall, strength, MineDirection::FROMABOVE);
}

// Crack states after each strike that did not break the tile, and the strike that broke it, for a
// fresh tile of each strikes-per-state count (Ground0 1, Ground1 2, Ground2 3, falling stone 4).
TEST_F(MineDigging, CrackTableByStrikesPerStateAndStrength) {
    struct Case {
        TileType_ENUM kind;
        int strength;
        std::vector<int> states;  // after strikes 1, 2, ... that did not break it
    };
    // Every row follows one rule: the state is the total strength dealt divided by the strikes per
    // state, rounded down, and the tile breaks once that reaches 4. Ground1 (2 per state) at
    // strength 3 gives 3/2 = 1, 6/2 = 3, then 9/2 = 4, so the list is {1, 3} and the third strike
    // breaks it. Surplus strength carries over into the next state. An empty list means the first
    // strike breaks the tile.
    const Case cases[] = {
        {TileType_ENUM::Ground0, 1, {1, 2, 3}},
        {TileType_ENUM::Ground0, 2, {2}},
        {TileType_ENUM::Ground0, 3, {3}},
        {TileType_ENUM::Ground1, 1, {0, 1, 1, 2, 2, 3, 3}},
        {TileType_ENUM::Ground1, 2, {1, 2, 3}},
        {TileType_ENUM::Ground1, 3, {1, 3}},
        {TileType_ENUM::Ground2, 1, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}},
        {TileType_ENUM::Ground2, 2, {0, 1, 2, 2, 3}},
        {TileType_ENUM::Ground2, 3, {1, 2, 3}},
        {TileType_ENUM::StoneFall, 1, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}},
        {TileType_ENUM::StoneFall, 2, {0, 1, 1, 2, 2, 3, 3}},
        {TileType_ENUM::StoneFall, 3, {0, 1, 2, 3, 3}},
        {TileType_ENUM::Ground0, 100, {}},
        {TileType_ENUM::Ground2, 100, {}},
        {TileType_ENUM::StoneFall, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " strength " << c.strength);
        Paint(kRow, kCol, Mine(c.kind));
        // Falling stone needs its tool flag here, otherwise each strike would be refused with 7
        // and the tile would never crack.
        const bool stone = c.kind == TileType_ENUM::StoneFall;
        std::vector<int> states;
        // The slowest row, falling stone at strength 1, takes 4 x 4 = 16 strikes. The cap of 40
        // only matters for a tile that never breaks, which the emptiness check after the loop then
        // reports.
        for (int strike = 0; strike < 40 && !EmptyAt(kRow, kCol); ++strike) {
            const int result = Strike(*manager, kCell, c.strength, stone);
            // Emptiness is tested before the state is read, because a broken tile has no crack
            // state to record and answers differently from a cracked one.
            if (EmptyAt(kRow, kCol)) {
                EXPECT_EQ(result, static_cast<int>(c.kind)) << "a break answers the tile's type";
                break;
            }
            EXPECT_EQ(result, 63) << "a crack answers 63";
            states.push_back(State(kRow, kCol));
            // Each crack state shows its own look, the kind's brush of that state.
            EXPECT_EQ(BrushAt(kRow, kCol), Mine(c.kind, states.back()));
        }
        EXPECT_TRUE(EmptyAt(kRow, kCol));
        EXPECT_EQ(states, c.states);
    }
}

TEST_F(MineDigging, StrikesLeftCountDownWithinAState) {
    Paint(kRow, kCol, Mine(TileType_ENUM::Ground1));
    std::vector<int> left;
    // Seven strikes stop one short of the eighth, which would break a Ground1 tile.
    for (int strike = 0; strike < 7; ++strike) {
        Strike(*manager, kCell, 1);
        left.push_back(StrikesLeft(kRow, kCol));
    }
    // The stored number is how many more strikes the present state absorbs. Strike 1 uses up the
    // spare one and leaves 0; strike 2 moves to state 1 and sets it back to 1, and so on.
    EXPECT_EQ(left, (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));

    // An ore tile cracks through its own kind's row.
    Paint(kRow, kCol, OreBrush(TileOre_ENUM::Nickel));
    Strike(*manager, kCell, 2);
    EXPECT_EQ(BrushAt(kRow, kCol), OreBrush(TileOre_ENUM::Nickel, 1));
    // Cracking rewrites the tile's flags, so the ore kind must be carried over or the tile would
    // drop the wrong thing when it breaks.
    EXPECT_EQ(OreAt(kRow, kCol), static_cast<int>(TileOre_ENUM::Nickel));
}

TEST_F(MineDigging, ACrackedGroundTileKeepsItsVariation) {
    // A ground kind with three looks per crack state.
    std::vector<Brush> looks(4);
    for (int state = 0; state < 4; ++state) {
        looks[state] = *Mine(TileType_ENUM::Ground0, state);
        // The brush table keeps pointers into this vector, which is why it is sized up front:
        // growing it later would move the brushes and leave the table pointing at old storage.
        looks[state].variations = 3;
        (*mine.mineGenerator->mine_brushes)[static_cast<int>(TileType_ENUM::Ground0)].Set(state, &looks[state]);
    }
    Paint(kRow, kCol, &looks[0]);
    // Index 2 is the last of the three looks. A strike that went back to the first look would show
    // up in the final check.
    ts().CycleVariation(kRow, kCol, 2);
    Strike(*manager, kCell, 1);
    EXPECT_EQ(BrushAt(kRow, kCol), &looks[1]);
    EXPECT_EQ(ts().GetTile(kRow, kCol)->variationIndex, 2);
}

TEST_F(MineDigging, RefusedStrikesPlayThePickaxeAndChangeNothing) {
    struct Case {
        const char* what;
        const Brush* brush;  // none: the cell is left empty
        TileIndex cell;
        // The answer alone does not identify the outcome: 63 is also what a crack, a placed item,
        // an empty cell and a broken ore tile give. That is why the flags and brush are compared
        // as well.
        int answer;
        bool sound;
    };
    const Case cases[] = {
        {"boundary", Mine(TileType_ENUM::Boundary, 1), kCell, 0, true},
        {"sky", Mine(TileType_ENUM::SkySurface), kCell, 1, true},
        {"falling stone without the tool", Mine(TileType_ENUM::StoneFall), kCell, 7, true},
        {"fixed stone without the tool", Mine(TileType_ENUM::StoneNoFall), kCell, 8, true},
        {"a placed item", ItemBrush(TileItem_ENUM::Store), kCell, 63, true},
        {"an empty cell", nullptr, kCell, 63, false},
        {"a cell off the map", nullptr, TileIndex(-1, 3000), 63, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Empty(kRow, kCol);
        if (c.brush != nullptr) Paint(kRow, kCol, c.brush);
        const int before = Flags(kRow, kCol);
        Forget();
        // Strength 100 breaks any diggable ground in one blow, so a tile that survives was refused
        // and not merely too hard.
        EXPECT_EQ(Strike(*manager, c.cell, 100), c.answer);
        // For the cell off the map this looks at the emptied target cell, showing that the stray
        // index did not touch it.
        EXPECT_EQ(Flags(kRow, kCol), before);
        EXPECT_EQ(BrushAt(kRow, kCol), c.brush);
        EXPECT_EQ(Played(), c.sound ? std::vector<std::string>{"Pickaxe"} : std::vector<std::string>{});
        EXPECT_EQ(player->playerStats.totalTilesMined, 0);
    }
    EXPECT_EQ(Effects("StoneFallPickaxeHit") + Effects("StoneNoFallPickaxeHit") + Effects("GroundPickaxeHit meteor"), 0)
        << "a refused strike shows no hit";

    // With the tools the stones give way.
    Paint(kRow, kCol, Mine(TileType_ENUM::StoneNoFall));
    // Only the fixed-stone flag is passed; the falling-stone flag stays off, so the two tools are
    // shown to be separate.
    EXPECT_EQ(Strike(*manager, kCell, 100, false, true), 8);
    EXPECT_TRUE(EmptyAt(kRow, kCol));
    EXPECT_EQ(Effects("StoneNoFallPickaxeHit"), 1);
    EXPECT_EQ(Effects("StoneNoFallCrumble"), 1);
}

TEST_F(MineDigging, TheHitShowsHalfACellTowardTheStriker) {
    const struct {
        MineDirection from;
        Vector3 offset;
    } sides[] = {{MineDirection::FROMABOVE, {0, 0.5f, 0}},
                 {MineDirection::FROMBELOW, {0, -0.5f, 0}},
                 {MineDirection::FROMLEFT, {-0.5f, 0, 0}},
                 {MineDirection::FROMRIGHT, {0.5f, 0, 0}},
                 {static_cast<MineDirection>(0), {0, 0, 0}}};
    ParticlePool::instance()->poolSize = 1;  // the one hit effect is handed out each time
    for (const auto& side : sides) {
        // A fresh Ground2 tile for each side takes a strength 1 blow without breaking, so just the
        // hit effect has to be placed.
        Paint(kRow, kCol, Mine(TileType_ENUM::Ground2));
        manager->MineTileAtIndex(kCell, false, false, 1, side.from);
        const Transform* hit = ParticlePool::instance()->transform()->Find("GroundPickaxeHit meteor");
        // With a pool of one, the lookup by name finds the effect this strike has just moved, not
        // one left behind by an earlier side.
        ASSERT_NE(hit, nullptr);
        const Vector3 at = hit->position() - ts().WorldPositionFromTileIndex(kCell);
        EXPECT_NEAR(at.x, side.offset.x, 1e-4f);
        EXPECT_NEAR(at.y, side.offset.y, 1e-4f);
    }
}

TEST_F(MineDigging, TheExplosiveTipShattersFallingStoneOnly) {
    inventory->ExplosiveTipArmed = true;
    player->SetExplosiveTipActive(true);
    Paint(kRow, kCol, Mine(TileType_ENUM::Ground2));
    EXPECT_EQ(Strike(*manager, kCell, 1, true), 63);
    // Ground2 takes 3 strikes per state, so one ordinary strike leaves 1 before the state changes.
    // The armed tip added nothing.
    EXPECT_EQ(StrikesLeft(kRow, kCol), 1) << "ground cracks as usual";
    EXPECT_TRUE(inventory->ExplosiveTipArmed);

    Paint(kRow, kCol, Mine(TileType_ENUM::StoneFall));
    // Falling stone would normally need 16 strikes of strength 1, so breaking on the first can
    // only be the tip's doing.
    EXPECT_EQ(Strike(*manager, kCell, 1, true), 7);
    EXPECT_TRUE(EmptyAt(kRow, kCol));
    EXPECT_FALSE(inventory->ExplosiveTipArmed);
    EXPECT_FALSE(player->pickaxeLeftExplosiveTipParticle->activeSelf());
    EXPECT_FALSE(player->pickaxeRightExplosiveTipParticle->activeSelf());

    Paint(kRow, kCol, Mine(TileType_ENUM::StoneFall));
    // The same blow on an identical tile now merely cracks it, so one arming pays for one stone.
    EXPECT_EQ(Strike(*manager, kCell, 1, true), 63) << "spent";
}

TEST_F(MineDigging, ABrokenOreTileCountsRevealsAndDropsItsOre) {
    // Painted in its last crack state, so a single strike of strength 1 is enough to break it.
    Paint(kRow, kCol, OreBrush(TileOre_ENUM::Iron, 3));
    // A cracked neighbour keeps its strikes left through the refresh around the gap.
    Paint(kRow, kCol + 1, Mine(TileType_ENUM::Ground2));
    Strike(*manager, {kRow, kCol + 1}, 1);
    ASSERT_EQ(StrikesLeft(kRow, kCol + 1), 1);
    Forget();

    EXPECT_EQ(manager->MineTileAtIndex(kCell, false, false, 1, MineDirection::FROMLEFT), 63) << "ore answers 63";
    EXPECT_TRUE(EmptyAt(kRow, kCol));
    EXPECT_EQ(player->playerStats.totalTilesMined, 1);
    // The fog is addressed as column first, then row plus one: breaking row 55, column 60 reveals
    // (60, 56).
    EXPECT_EQ(fog->reveals, (std::vector<std::pair<int, int>>{{kCol, kRow + 1}}));
    EXPECT_EQ(fog->values, (std::vector<uint8_t>{255}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Pickaxe", "MiningLaserHit"}));
    EXPECT_EQ(Effects("GroundCrumble meteor"), 1);
    EXPECT_EQ(StrikesLeft(kRow, kCol + 1), 1);

    const std::vector<Ore*> ores = Pickups();
    ASSERT_EQ(ores.size(), 1u);
    EXPECT_EQ(ores[0]->type, TileOre_ENUM::Iron);
    const Vector3 centre = ts().WorldPositionFromTileIndex(kCell);
    EXPECT_EQ(ores[0]->transform()->position(), centre);
    // The position is checked before any physics step and the velocity after, since the upward
    // push shows in the body's velocity only once physics has run.
    StepSeconds(0.04f);  // two physics steps
    EXPECT_GT(ores[0]->GetComponent<Rigidbody>()->velocity().y, 0.0f) << "pushed up";
}

TEST_F(MineDigging, PrecisionDropsASecondOreAQuarterSecondLater) {
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::_MaxLevel);  // every roll succeeds
    Paint(kRow, kCol, OreBrush(TileOre_ENUM::Gold));
    Paint(kRow, kCol + 2, OreBrush(TileOre_ENUM::Artifact));
    Paint(kRow, kCol + 4, Mine(TileType_ENUM::Ground0));
    Paint(kRow, kCol + 6, OreBrush(TileOre_ENUM::Map));
    // The tiles sit two columns apart, and each breaks in one strike, so all four bonus rolls
    // start at the same moment.
    for (int c : {kCol, kCol + 2, kCol + 4, kCol + 6}) Strike(*manager, {kRow, c}, 100);
    EXPECT_EQ(PickupCounts(), (std::map<TileOre_ENUM, int>{{TileOre_ENUM::Gold, 1},
                                                           {TileOre_ENUM::Artifact, 1},
                                                           {TileOre_ENUM::Map, 1}}));
    EXPECT_EQ(manager->floatingText->messages(), (std::vector<std::string>{"MAP REVEALED"}));
    StepSeconds(0.2f);
    EXPECT_EQ(Pickups().size(), 3u) << "not before a quarter second";
    // 0.2 s and 0.05 s add up to the quarter second after which the second ore is due.
    StepSeconds(0.05f);
    EXPECT_EQ(PickupCounts(), (std::map<TileOre_ENUM, int>{{TileOre_ENUM::Gold, 2},
                                                           {TileOre_ENUM::Artifact, 1},
                                                           {TileOre_ENUM::Map, 2}}))
        << "never a second artefact; ground drops nothing";

    // Without the upgrade the dice never come up.
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::Level1);
    Paint(kRow + 2, kCol, OreBrush(TileOre_ENUM::Gold));
    Strike(*manager, {kRow + 2, kCol}, 100);
    StepSeconds(0.5f);
    // Two gold from the first tile and one from this one. The half-second wait is twice the bonus
    // delay, so a late second ore would have been counted.
    EXPECT_EQ(PickupCounts()[TileOre_ENUM::Gold], 3);
}

TEST_F(MineDigging, ABoxTileShowsBoxDustAndDropsABoxThatStaysShut) {
    Paint(kRow, kCol, OreBrush(TileOre_ENUM::Box));
    Strike(*manager, kCell, 100);
    EXPECT_EQ(Effects("BoxPickaxeHit"), 1);
    EXPECT_EQ(Effects("BoxCrumble"), 1);
    EXPECT_EQ(Effects("GroundCrumble meteor"), 0);
    EXPECT_EQ(PickupCounts(), (std::map<TileOre_ENUM, int>{{TileOre_ENUM::Box, 1}}));
    // Opening a box sounds the party horn, so an unchanged sound list after a full second shows
    // that nothing opened it.
    StepSeconds(1.0f);
    EXPECT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Pickaxe", "MiningLaserHit"})) << "no party horn";
}

// The immediate break: what breaks, and which of fog, sound and precision bonus come with it.
TEST_F(MineDigging, ImmediateBreaksFollowTheirSwitches) {
    // With the roll certain, the pickup count tells exactly whether the bonus was tried: two ores
    // if it was, one if not.
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::_MaxLevel);
    struct Case {
        const char* what;
        const Brush* brush;
        bool revealFOW, laser;
        bool breaks;
    };
    // Falling stone breaks with or without the laser, while fixed stone needs it. The boundary,
    // placed items and empty cells return false even with both switches on, and then bring no fog,
    // sound or count.
    const Case cases[] = {
        {"helmet spike on ground", OreBrush(TileOre_ENUM::Lead), false, false, true},
        {"laser on ore", OreBrush(TileOre_ENUM::Lead), true, true, true},
        {"falling stone without the laser", Mine(TileType_ENUM::StoneFall), false, false, true},
        {"fixed stone without the laser", Mine(TileType_ENUM::StoneNoFall), true, false, false},
        {"fixed stone with the laser", Mine(TileType_ENUM::StoneNoFall), true, true, true},
        {"the boundary", Mine(TileType_ENUM::Boundary, 1), true, true, false},
        {"a placed ladder", ItemBrush(TileItem_ENUM::Ladder), true, true, false},
        {"an empty cell", nullptr, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Empty(kRow, kCol);
        if (c.brush != nullptr) Paint(kRow, kCol, c.brush);
        ClearPickups();
        Forget();
        // The mined count is compared as a difference, so the check does not depend on what
        // earlier rows added.
        const int tilesMined = player->playerStats.totalTilesMined;

        EXPECT_EQ(manager->DestroyTileAtIndex(kCell, c.revealFOW, c.laser), c.breaks);
        EXPECT_EQ(EmptyAt(kRow, kCol), c.breaks || c.brush == nullptr);
        EXPECT_EQ(player->playerStats.totalTilesMined, tilesMined + (c.breaks ? 1 : 0));
        EXPECT_EQ(fog->Revealed(kRow, kCol), c.breaks && c.revealFOW);
        EXPECT_EQ(Played(), c.breaks && c.laser ? std::vector<std::string>{"MiningLaserHit"} : std::vector<std::string>{});
        // Long enough for the quarter-second bonus drop to arrive before the pickups are counted.
        StepSeconds(0.3f);
        const bool ore = c.brush != nullptr && TileFlags::TileIsOre(c.brush->userFlags);
        // Lead gives 2 with the laser and 1 without it. Broken stone carries no ore and gives 0,
        // and so does a tile that stayed whole.
        EXPECT_EQ(Pickups().size(), c.breaks && ore ? (c.laser ? 2u : 1u) : 0u) << "the bonus comes with the laser";
    }
}

TEST_F(MineDigging, DynamiteHitsTheDiscAndTheRingOnce) {
    // The blast of radius 4: D the disc, R its outline at radius 5.
    const char* const kShape[] = {
        "....RRRRR....",
        "...RDDDDDR...",
        "..RDDDDDDDR..",
        ".RDDDDDDDDDR.",
        ".RDDDDDDDDDR.",
        ".RDDDDDDDDDR.",
        ".RDDDDDDDDDR.",
        ".RDDDDDDDDDR.",
        "..RDDDDDDDR..",
        "...RDDDDDR...",
        "....RRRRR....",
    };
    std::set<std::pair<int, int>> disc, ring;
    // Row 5, column 6 of the drawing is the centre and lands on the target cell; the other
    // characters become offsets from it.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 13; ++c) {
            if (kShape[r][c] == 'D') disc.insert({kRow + r - 5, kCol + c - 6});
            if (kShape[r][c] == 'R') ring.insert({kRow + r - 5, kCol + c - 6});
        }
    // Turning the list into a set drops repeats, so a size mismatch exposes a cell that was
    // visited twice and would have taken the damage twice.
    auto asSet = [](const std::vector<TileIndex>& cells) {
        std::set<std::pair<int, int>> set;
        for (const TileIndex& cell : cells) set.insert({cell.row, cell.column});
        EXPECT_EQ(set.size(), cells.size()) << "no cell twice";
        return set;
    };

    // Ground0 (one strike a state) all round, one fixed stone and one falling stone in the disc, and a
    // ladder in the ring.
    for (int r = kRow - 7; r <= kRow + 7; ++r)
        for (int c = kCol - 7; c <= kCol + 7; ++c) Paint(r, c, Mine(TileType_ENUM::Ground0));
    Paint(kRow, kCol + 2, Mine(TileType_ENUM::StoneNoFall));
    Paint(kRow + 1, kCol - 2, Mine(TileType_ENUM::StoneFall));
    Paint(kRow - 5, kCol, ItemBrush(TileItem_ENUM::Ladder));
    Forget();

    // These calls do the damage as well as returning the cells they covered, so the field below is
    // already blasted. The outline is drawn one cell beyond the disc: radius 5 around 4.
    EXPECT_EQ(asSet(manager->DrawFilledCircle_Dynamite(kCell, 4)), disc);
    EXPECT_EQ(asSet(manager->DrawCircle_Dynamite(kCell, 5)), ring);
    for (int r = kRow - 7; r <= kRow + 7; ++r)
        for (int c = kCol - 7; c <= kCol + 7; ++c) {
            SCOPED_TRACE(testing::Message() << r << " " << c);
            // The three special cells lie inside the disc or the ring, so they must be sorted out
            // before the general disc and ring branches.
            if (c == kCol + 2 && r == kRow) {
                EXPECT_EQ(Type(r, c), 8) << "fixed stone survives";
            } else if (c == kCol - 2 && r == kRow + 1) {
                EXPECT_EQ(State(r, c), 2) << "falling stone takes two crack states";
            } else if (r == kRow - 5 && c == kCol) {
                EXPECT_EQ(Item(r, c), 0) << "items survive";
            } else if (disc.count({r, c})) {
                EXPECT_TRUE(EmptyAt(r, c));
            } else if (ring.count({r, c})) {
                EXPECT_EQ(State(r, c), 2) << "the outline cracks two states";
            } else {
                EXPECT_EQ(State(r, c), 0) << "outside the blast";
            }
        }
    // The disc has 5 + 7 + 5 x 9 + 7 + 5 = 69 cells. The two stones in it do not break, which
    // leaves 67 mined and 67 revealed.
    EXPECT_EQ(player->playerStats.totalTilesMined, 67);
    EXPECT_EQ(fog->reveals.size(), 67u);
    EXPECT_EQ(Played(), std::vector<std::string>{}) << "the blast's own sound is the charge's";

    // A second blast breaks the cracked stone and the outline; the fixed stone still stands.
    manager->DetonateDynamiteAtPosition(ts().WorldPositionFromTileIndex(kCell), 4);
    EXPECT_TRUE(EmptyAt(kRow + 1, kCol - 2));
    for (const auto& [r, c] : ring) {
        // The ladder is part of the ring but survives the blasts, so it is left out of the check.
        if (r != kRow - 5 || c != kCol) {
            EXPECT_TRUE(EmptyAt(r, c)) << r << " " << c;
        }
    }
    EXPECT_EQ(Type(kRow, kCol + 2), 8);
}

TEST_F(MineDigging, ABlastAtTheMinesCornerSkipsTheCellsOffTheMap) {
    manager->DetonateDynamiteAtPosition(ts().WorldPositionFromTileIndex(0, 0), 4);
    manager->DetonateDynamiteAtPosition(ts().WorldPositionFromTileIndex(ts().RowCount() - 1, ts().ColumnCount() - 1), 4);
    EXPECT_EQ(player->playerStats.totalTilesMined, 0) << "the boundary survives";
    // A negative radius yields no cells, so callers get an empty list and no tile is hit.
    EXPECT_TRUE(manager->DrawCircle_Dynamite(kCell, -1).empty());
    EXPECT_TRUE(manager->DrawFilledCircle_Dynamite(kCell, -1).empty());
}

TEST_F(MineDigging, SpunDropsTurnOneWayThenTheOther) {
    std::vector<float> spins;
    // Each in a dug cell of its own, so they do not knock into each other.
    for (int i = 0; i < 4; ++i) {
        Empty(kRow, kCol + 2 * i);
        // Read before the spawn, because spawning a spun ore flips the sign for the next one.
        const float sign = manager->oreSpinDir;
        manager->SpawnOreObject(OreBrush(TileOre_ENUM::Copper)->userFlags, {kRow, kCol + 2 * i});
        EXPECT_EQ(manager->oreSpinDir, -sign);
    }
    Empty(kRow + 2, kCol);
    manager->SpawnOreObject(TileOre_ENUM::Copper, {kRow + 2, kCol}, false);
    // Four flips have brought the sign back to 1, and the unspun drop must leave it there.
    EXPECT_EQ(manager->oreSpinDir, 1.0f) << "an unspun drop leaves the sign";
    manager->SpawnOreObject(Mine(TileType_ENUM::Ground0)->userFlags, kCell);
    EXPECT_EQ(Pickups().size(), 5u) << "a tile without ore drops nothing";
    // The turn is visible in the angular velocity only after physics has stepped.
    StepSeconds(0.04f);
    for (Ore* ore : Pickups()) spins.push_back(ore->GetComponent<Rigidbody>()->angularVelocity().z);
    // The comparisons include zero, so they test the direction of the turn and not its size. They
    // rely on the pickups being listed in spawn order; the fifth, unspun one is not checked.
    EXPECT_GE(spins[0], 0.0f);
    EXPECT_LE(spins[1], 0.0f);
    EXPECT_GE(spins[2], 0.0f);
    EXPECT_LE(spins[3], 0.0f);
}

TEST_F(MineDigging, OreShowersDropOneOreAQuarterSecondApart) {
    std::set<TileOre_ENUM> bands;
    // The union of the four ore tables; a shower may draw from any of them but nothing else.
    for (const auto* table : {&manager->level1Ore, &manager->level2Ore, &manager->level3Ore, &manager->level4Ore})
        bands.insert(table->begin(), table->end());
    std::set<int> counts;
    EmptyRoom(kCell, 3);  // where the showers land
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        ClearPickups();
        Forget();
        // The upper bound is exclusive: 3 and 7 give 3 to 6 ores, as the set of counts at the end
        // confirms.
        manager->SpawnRandomOreObjects(kCell, 3, 7);
        EXPECT_TRUE(Pickups().empty());
        std::vector<size_t> seen;
        // Seven quarters are one more than the longest shower needs, so the last entry is the
        // final count.
        for (int quarter = 1; quarter <= 7; ++quarter) {
            StepSeconds(0.25f);
            seen.push_back(Pickups().size());
        }
        const size_t n = seen.back();
        counts.insert(static_cast<int>(n));
        // One more ore each quarter until the total is reached: a shower of 4 reads 1, 2, 3, 4, 4,
        // 4, 4.
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], std::min(i + 1, n));
        EXPECT_EQ(Played(), std::vector<std::string>(n, "Ding"));
        for (const Ore* ore : Pickups()) EXPECT_TRUE(bands.count(ore->type));
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(MineDigging, ABigBoxDrawsItemsOrShowersAQuarterSecondApart) {
    const Vector3 at = ts().WorldPositionFromTileIndex(kCell);
    // Sums the counts of all inventory rows, so a gift is noticed whichever item it was.
    auto itemCount = [this] {
        int total = 0;
        for (const InventoryItem& row : inventory->inventory) total += row.num;
        return total;
    };
    std::set<int> giftCounts;
    EmptyRoom(kCell, 3);  // where the showers land
    ParticlePool::instance()->poolSize = 1;  // the one burst is handed out each time
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        ClearPickups();
        Forget();
        manager->OpenBigBox(7, at);
        EXPECT_EQ(Played(), std::vector<std::string>{"PartyHorn"});
        const Transform* burst = ParticlePool::instance()->transform()->Find("BigBoxOpen");
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->position(), at + Vector3(0, -0.5f, 0));
        EXPECT_EQ(burst->localScale(), Vector3(1, 1, 1));

        // Each draw is a random item (its count grows) or a shower of 3 to 6 ores.
        int gifts = 0;
        for (int draw = 1; draw <= 7; ++draw) {
            const int before = itemCount();
            StepSeconds(0.25f);
            // Each step covers one draw. A changed total means an item; an unchanged one is taken
            // as a shower.
            gifts += itemCount() != before ? 1 : 0;
        }
        // A shower begun by the last draw lasts at most 6 x 0.25 = 1.5 s, so two seconds let it
        // finish. No routine may be left running, or the ore count would not be final.
        StepSeconds(2.0f);
        EXPECT_EQ(engine.routines().count(), 0u);
        const int showers = 7 - gifts;
        const int ores = static_cast<int>(Pickups().size());
        // The showers overlap, so only their sum is bounded: 4 gifts leave 3 showers and between 9
        // and 18 ores.
        EXPECT_GE(ores, 3 * showers);
        EXPECT_LE(ores, 6 * showers);
        giftCounts.insert(gifts);
    }
    EXPECT_GT(giftCounts.size(), 1u) << "both kinds of draw happen";

    manager->OpenBox(1, at);
    const Transform* small = ParticlePool::instance()->transform()->Find("BigBoxOpen");
    EXPECT_EQ(small->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(small->position(), at + Vector3(0, -0.25f, 0));
    // Lets the small box's single draw, and any shower it started, run out so that the count taken
    // next is steady.
    StepSeconds(2.0f);
    const size_t after = Pickups().size();
    manager->OpenBigBox(0, at);
    StepSeconds(0.5f);
    EXPECT_EQ(Pickups().size(), after) << "no draws";
}

TEST_F(MineDigging, ASmallBoxArrivesAtThePlayerWithoutSpin) {
    manager->GiveSmallBox();
    StepSeconds(0.2f);
    EXPECT_TRUE(Pickups().empty());
    StepSeconds(0.05f);
    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Pickups()[0]->type, TileOre_ENUM::Box);
    EXPECT_EQ(CellOf(Pickups()[0]->gameObject()), player->GetPlayerTileIndex());
    // The sign is still at its starting value; a spun drop would have flipped it to -1.
    EXPECT_EQ(manager->oreSpinDir, 1.0f);
}

TEST_F(MineDigging, UnsupportedTilesAboveAGapAreToldToFall) {
    // Column kCol from the top down: fixed ground, a falling stone, ground, a falling stone, empty, a
    // falling stone, empty, and the cell that is dug.
    for (int r = kRow - 8; r < kRow; ++r) Empty(r, kCol);
    // Upward from the dug cell the column holds: empty, stone, empty, stone, stone, ground, stone.
    // The walk has to cross both gaps and stop at the ground six rows up.
    Paint(kRow - 7, kCol, Mine(TileType_ENUM::StoneFall));
    Paint(kRow - 6, kCol, Mine(TileType_ENUM::Ground0));
    Paint(kRow - 5, kCol, Mine(TileType_ENUM::StoneFall));
    Paint(kRow - 4, kCol, Mine(TileType_ENUM::StoneFall));
    Paint(kRow - 2, kCol, Mine(TileType_ENUM::StoneFall));
    Paint(kRow, kCol, Mine(TileType_ENUM::Ground0));
    auto stone = [this](int r) { return ts().GetTile(r, kCol)->gameObject->GetComponent<FallDelay>(); };
    for (int r : {kRow - 7, kRow - 5, kRow - 4, kRow - 2}) {
        ASSERT_NE(stone(r), nullptr) << "falling stone carries its falling-tile component";
        // Both switches are cleared first, so finding them on afterwards can only come from the
        // strike.
        stone(r)->doFallUpdate = false;
        stone(r)->SetEnabled(false);
    }
    Strike(*manager, kCell, 100);
    for (int r : {kRow - 5, kRow - 4, kRow - 2}) {
        EXPECT_TRUE(stone(r)->doFallUpdate) << r;
        EXPECT_TRUE(stone(r)->enabled()) << r;
    }
    EXPECT_FALSE(stone(kRow - 7)->doFallUpdate) << "held by the ground under it";
    // Row 0 ends the walk.
    manager->MakeTilesFall({0, kCol});
}

TEST_F(MineDigging, TheRadarMarksBuriedArtefactsAndTellsTheLooseOnes) {
    Paint(kRow, kCol, OreBrush(TileOre_ENUM::Artifact));
    Paint(kRow, kCol + 3, OreBrush(TileOre_ENUM::Artifact));
    // No tile is painted for the third position, so the radar finds no artefact in the rock there
    // and should place no marker.
    manager->artifactLocationList = {ts().WorldPositionFromTileIndex(kCell), ts().WorldPositionFromTileIndex(kRow, kCol + 3),
                                     ts().WorldPositionFromTileIndex(kRow + 5, kCol)};  // the last one lies loose
    int raised = 0;
    // The event is static and outlives this test, while the handler refers to a local counter. It
    // must be unsubscribed before the test returns.
    const int id = MineManager::onArtifactRadar.Subscribe([&raised] { ++raised; });
    manager->UseArtifactRadar();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(PickupCounts().size(), 0u) << "markers are no loose pickups";
    EXPECT_EQ(static_cast<int>(Object::FindObjectsOfType<Ore>().size()), 2) << "a map marker on each buried artefact";
    // Gives physics time to act, so a marker that was free to fall would have left its row.
    StepSeconds(0.1f);
    for (const Ore* marker : Object::FindObjectsOfType<Ore>()) {
        EXPECT_EQ(marker->type, TileOre_ENUM::Map);
        EXPECT_EQ(CellOf(marker->gameObject()).row, kRow) << "the marker stays in the rock";
    }
    ASSERT_TRUE(manager->tempArtifactParticleGameObj);
    // There is one loop object for two buried artefacts, and it ends up on the later of the two in
    // the list.
    EXPECT_EQ(manager->tempArtifactParticleGameObj->transform()->parent(),
              ts().GetTile(kRow, kCol + 3)->gameObject->transform())
        << "the loop hangs on the artefact's anchor";
    EXPECT_EQ(manager->floatingText->messages(), (std::vector<std::string>{"ARTIFACTS REVEALED ON MAP"}));
    EXPECT_EQ(ParticlePool::instance()->pooledCount("ArtifactRadar"), 1);
    EXPECT_EQ(player->characterGO->transform()->Find("ArtifactRadar") != nullptr, true) << "the pulse rides on the character";

    manager->UseArtifactRadar();
    EXPECT_EQ(raised, 2);
    // The second use raises the event again but adds nothing to the map, so repeated use does not
    // pile markers on the same tiles.
    EXPECT_EQ(static_cast<int>(Object::FindObjectsOfType<Ore>().size()), 2) << "no new markers while the loop shows";
    MineManager::onArtifactRadar.Unsubscribe(id);
}

}  // namespace
}  // namespace lodestar
