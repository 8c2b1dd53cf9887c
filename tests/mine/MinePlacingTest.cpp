/*
 * Drives MineManager through its placing, sawing and refusal calls on a small painted scene and
 * compares the results with the tile grid, the support and bridge layers, the inventory, the
 * sounds, the smoke and the log. The usual path is to empty or paint cells, clear the recorded
 * sounds with Forget, make one call, then read the scene back. That order matters where an exact
 * list of sounds is expected, because a sound from an earlier step would spoil it. Table-driven
 * tests reuse the same cells for each row and so reset them at the start of each pass. The last
 * test does without the fixture and wakes a bare manager to look at its error reports.
 */
#include "mine/ElevatorPlatformHolder.h"
#include "mine/FOWRevealer.h"
#include "mine/FallDelay.h"
#include "mine/MineWorkFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lodestar {
namespace {

using MinePlacing = MineWork;

// The cell most tests build around; its surroundings count as solid ground until a test empties or
// paints them.
constexpr int kRow = 55, kCol = 60;
// Item numbers as Item and ItemIn return them, with -1 for a cell that holds no item. The
// placement test also casts some of them to TileItem_ENUM, so they must stay equal to that enum's
// values.
constexpr int kLadder = 0, kSupport = 1, kBridge = 2, kElevator = 3, kO2 = 4, kStore = 5, kFuel = 6;

// Callers compare the number before and after a call, so the stock a test starts with does not
// matter.
int Count(const PlayerInventory& inventory, InventoryItem_Enum item) { return inventory.Row(item).num; }

// A query case: what the cell and the cell below hold (none: empty), and the answer.
struct CellPair {
    // Goes into the failure trace, so a failing row of the table can be told from the others.
    const char* what;
    const Brush* cell;
    const Brush* below;
    bool can;
};

// Runs four placements against four kinds of cell, sixteen passes in all. A refused placement must
// leave the old brush in the cell and give no log line, sound or smoke.
TEST_F(MinePlacing, LaddersAndStationsGoOnlyIntoEmptyCells) {
    const struct {
        const char* what;
        std::function<bool(MineManager&, TileIndex)> place;
        int item;
        const char* log;
        // Whether the manager itself plays the Build sound; of these four only the ladder is
        // expected to.
        bool sound;
    } placements[] = {
        {"ladder", [](MineManager& m, TileIndex i) { return m.PlaceLadderAtIndex(i); }, kLadder, "Ladder Placed", true},
        {"store", [](MineManager& m, TileIndex i) { return m.PlaceStoreAtIndex(i); }, kStore, "Store Placed", false},
        {"O2 station", [](MineManager& m, TileIndex i) { return m.PlaceO2StationAtIndex(i); }, kO2, "O2 Station Placed", false},
        {"fuel station", [](MineManager& m, TileIndex i) { return m.PlaceFuelStationAtIndex(i); }, kFuel,
         "Fuel Station Placed", false},
    };
    const struct {
        const char* what;
        // Null means the cell is left as Empty made it, which is the one case where placing
        // succeeds.
        const Brush* brush;
        bool placed;
    } cells[] = {{"sky", Mine(TileType_ENUM::SkySurface), false},
                 {"ground", Mine(TileType_ENUM::Ground0), false},
                 {"another item", ItemBrush(TileItem_ENUM::Elevator), false},
                 {"an empty cell", nullptr, true}};
    for (const auto& placement : placements)
        for (const auto& cell : cells) {
            SCOPED_TRACE(testing::Message() << placement.what << " on " << cell.what);
            // The pass before may have left an item here, so the cell is emptied before the next
            // brush goes in.
            Empty(kRow, kCol);
            if (cell.brush != nullptr) Paint(kRow, kCol, cell.brush);
            Forget();
            // Smoke is compared as a difference, so puffs from earlier passes do not count against
            // this one.
            const int smoke = Effects("BuildSmoke");
            // A new capture for each pass keeps a message logged by an earlier success from
            // satisfying this pass's check.
            LogCapture log;
            EXPECT_EQ(placement.place(*manager, {kRow, kCol}), cell.placed);
            // Compares the brush itself, not just the item type. A ladder on sky must leave the
            // sky brush, while a ladder on the empty cell must leave the brush of item 0.
            EXPECT_EQ(BrushAt(kRow, kCol), cell.placed ? ItemBrush(static_cast<TileItem_ENUM>(placement.item)) : cell.brush);
            EXPECT_EQ(log.Contains(placement.log), cell.placed);
            EXPECT_EQ(Played(), cell.placed && placement.sound ? std::vector<std::string>{"Build"} : std::vector<std::string>{});
            EXPECT_EQ(Effects("BuildSmoke"), smoke + (cell.placed ? 1 : 0));
            // Comes after the sound and smoke checks, so this extra call cannot disturb them.
            EXPECT_FALSE(placement.place(*manager, {-1, kCol})) << "off the map";
        }
}

// Placing into a cell must not rebuild the cell beside it, or the damage already done to that
// neighbour would be lost.
TEST_F(MinePlacing, ALadderKeepsItsNeighboursCracks) {
    Empty(kRow, kCol);
    Paint(kRow, kCol + 1, Mine(TileType_ENUM::Ground2));
    // One strike of strength 1 leaves the Ground2 tile cracked but standing, with one strike to
    // go. The empty cell lies to its left, hence the direction.
    manager->MineTileAtIndex({kRow, kCol + 1}, false, false, 1, MineDirection::FROMLEFT);
    // Asserted rather than expected: without a half-broken tile the check after the ladder would
    // prove nothing.
    ASSERT_EQ(StrikesLeft(kRow, kCol + 1), 1);
    ASSERT_TRUE(manager->PlaceLadderAtIndex({kRow, kCol}));
    EXPECT_EQ(StrikesLeft(kRow, kCol + 1), 1);
    ASSERT_TRUE(ts().GetTile(kRow, kCol)->gameObject) << "the ladder's tile object";
}

// Supports live in a layer of their own, so a column can share cells with ladders and stations. It
// fills from the chosen cell both ways until something solid ends it.
TEST_F(MinePlacing, ASupportFillsTheGapAndStopsAtSolidTiles) {
    // A gap of five cells, its middle cell holding a ladder.
    for (int r = kRow - 2; r <= kRow + 2; ++r) Empty(r, kCol);
    // The ladder stands in the very cell the support is placed from, which shows that a ladder
    // neither refuses the column nor splits it.
    Paint(kRow, kCol, ItemBrush(TileItem_ENUM::Ladder));
    EXPECT_TRUE(manager->PlaceSupportAtIndex({kRow, kCol}));
    // Looks two rows past each end of the gap. Rows 53 to 57 must hold a support, while 51, 52, 58
    // and 59 must not.
    for (int r = kRow - 4; r <= kRow + 4; ++r)
        EXPECT_EQ(ItemIn(supports(), r, kCol), r >= kRow - 2 && r <= kRow + 2 ? kSupport : -1) << r;
    // One puff for each filled cell, not one for the whole column.
    EXPECT_EQ(Effects("BuildSmoke"), 5);
    EXPECT_EQ(Played(), std::vector<std::string>{}) << "the item's use plays the sound";
    EXPECT_FALSE(manager->PlaceSupportAtIndex({kRow, kCol})) << "once per column";
    // Trying the lower end as well shows that the refusal covers the column, not just the cell it
    // was placed from.
    EXPECT_FALSE(manager->PlaceSupportAtIndex({kRow + 2, kCol}));

    // Digging out the tile under the column's end carries the column down through the new gap.
    Empty(kRow + 4, kCol);
    // The column ends at row 57. Row 59 is already empty, so breaking row 58 joins the two gaps
    // and the supports run on to row 59, stopping at the solid row 60.
    manager->MineTileAtIndex({kRow + 3, kCol}, false, false, 100, MineDirection::FROMABOVE);
    EXPECT_EQ(ItemIn(supports(), kRow + 3, kCol), kSupport);
    EXPECT_EQ(ItemIn(supports(), kRow + 4, kCol), kSupport);
    EXPECT_EQ(ItemIn(supports(), kRow + 5, kCol), -1);

    // From a solid cell only the cells below fill; stations let it through, an elevator piece ends it.
    const int c = kCol + 3;
    // Rows 56 to 59 are opened, with a station in 57 and an elevator piece in 59. Placed from the
    // solid row 55, the column must fill 56, 57 and 58 and leave both 55 and 59 without a support.
    for (int r = kRow + 1; r <= kRow + 4; ++r) Empty(r, c);
    Paint(kRow + 2, c, ItemBrush(TileItem_ENUM::O2Station));
    Paint(kRow + 4, c, ItemBrush(TileItem_ENUM::Elevator));
    EXPECT_TRUE(manager->PlaceSupportAtIndex({kRow, c}));
    for (int r = kRow - 1; r <= kRow + 5; ++r)
        EXPECT_EQ(ItemIn(supports(), r, c), r >= kRow + 1 && r <= kRow + 3 ? kSupport : -1) << r;
    EXPECT_FALSE(manager->PlaceSupportAtIndex({kRow - 3, c + 1})) << "solid above and below: nothing to fill";
}

// A bridge is asked for at one cell but stored in the bridge layer one row lower. The answer
// therefore depends on both cells, and the query and the placing call must agree on each row of
// the table.
TEST_F(MinePlacing, BridgeQueryTable) {
    const Brush* store = ItemBrush(TileItem_ENUM::Store);
    const Brush* ground = Mine(TileType_ENUM::Ground0);
    const CellPair cases[] = {
        {"store over an empty cell", store, nullptr, true},
        {"store over an elevator piece", store, ItemBrush(TileItem_ENUM::Elevator), true},
        {"empty over a ladder", nullptr, ItemBrush(TileItem_ENUM::Ladder), true},
        {"sky over a fuel station", Mine(TileType_ENUM::SkySurface), ItemBrush(TileItem_ENUM::FuelStation), true},
        {"ladder over an O2 station", ItemBrush(TileItem_ENUM::Ladder), ItemBrush(TileItem_ENUM::O2Station), true},
        {"store over ground", store, ground, false},
        {"ground over an empty cell", ground, nullptr, false},
        {"an elevator piece over an empty cell", ItemBrush(TileItem_ENUM::Elevator), nullptr, false},
        {"empty over a rocket", nullptr, ItemBrush(TileItem_ENUM::Rocket), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Empty(kRow, kCol);
        Empty(kRow + 1, kCol);
        // Bridges sit in a separate layer, and one left over from the case before would make this
        // case refuse, so it is erased there explicitly.
        bridges().EraseTile(kRow + 1, kCol);
        if (c.cell != nullptr) Paint(kRow, kCol, c.cell);
        if (c.below != nullptr) Paint(kRow + 1, kCol, c.below);
        Forget();
        EXPECT_EQ(manager->CanPlaceBridgeAtIndex({kRow, kCol}), c.can);
        EXPECT_EQ(manager->PlaceBridgeAtIndex({kRow, kCol}), c.can);
        EXPECT_EQ(ItemIn(bridges(), kRow + 1, kCol), c.can ? kBridge : -1) << "the floor under the cell";
        EXPECT_EQ(Played(), c.can ? std::vector<std::string>{"Build"} : std::vector<std::string>{});
        // The remaining checks need a bridge in place, so refused cases end here.
        if (!c.can) continue;
        EXPECT_FALSE(manager->CanPlaceBridgeAtIndex({kRow, kCol})) << "not twice";
        EXPECT_FALSE(manager->PlaceBridgeAtIndex({kRow, kCol}));
        const Transform* smoke = ParticlePool::instance()->transform()->Find("BuildSmoke");
        ASSERT_NE(smoke, nullptr);
        // The smoke belongs to the cell that was asked for, although the bridge tile itself went
        // one row below.
        EXPECT_EQ(smoke->position(), ts().WorldPositionFromTileIndex(kRow, kCol)) << "smoke at the cell itself";
    }
    // In the last row the bridge would need a row that does not exist.
    EXPECT_FALSE(manager->CanPlaceBridgeAtIndex({ts().RowCount() - 1, kCol})) << "no floor off the map";
}

// Only the query is called inside the loop, so no shaft is dug and two cells are enough to set up
// each case.
TEST_F(MinePlacing, ElevatorQueryTable) {
    const Brush* ground = Mine(TileType_ENUM::Ground0);
    const Brush* piece = ItemBrush(TileItem_ENUM::Elevator);
    // A piece over ground is accepted because that is how a shaft is extended from its bottom,
    // while a piece over a piece is refused. GroundSurface appears with both answers, so the rule
    // depends on which brush of that type is painted and not on the type alone.
    const CellPair cases[] = {
        {"empty over ground", nullptr, ground, true},
        {"ground over ground", ground, ground, true},
        {"fixed stone over ground", Mine(TileType_ENUM::StoneNoFall), ground, true},
        {"a shaft's bottom piece", piece, ground, true},
        {"above a mineable surface tile", nullptr, Mine(TileType_ENUM::GroundSurface), true},
        {"inside a shaft", piece, piece, false},
        {"over the boundary", nullptr, Mine(TileType_ENUM::Boundary, 1), false},
        {"over a mountain edge", nullptr, Mine(TileType_ENUM::MountainEdgeLeft), false},
        {"over the other mountain edge", nullptr, Mine(TileType_ENUM::MountainEdgeRight), false},
        {"over sky", nullptr, Mine(TileType_ENUM::SkySurface), false},
        {"over the start floor", nullptr, Mine(TileType_ENUM::GroundSurface, 4), false},
        {"on the start floor", Mine(TileType_ENUM::GroundSurface, 4), ground, false},
        {"over a rocket", nullptr, ItemBrush(TileItem_ENUM::Rocket), false},
        {"over a respawn pad", nullptr, ItemBrush(TileItem_ENUM::Respawn), false},
        {"over a store", nullptr, ItemBrush(TileItem_ENUM::Store), false},
        {"over an O2 station", nullptr, ItemBrush(TileItem_ENUM::O2Station), false},
        {"over a fuel station", nullptr, ItemBrush(TileItem_ENUM::FuelStation), false},
        {"on a rocket", ItemBrush(TileItem_ENUM::Rocket), ground, false},
        {"on a respawn pad", ItemBrush(TileItem_ENUM::Respawn), ground, false},
        {"on a store", ItemBrush(TileItem_ENUM::Store), ground, false},
        {"on a fuel station", ItemBrush(TileItem_ENUM::FuelStation), ground, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Empty(kRow, kCol);
        Empty(kRow + 1, kCol);
        if (c.cell != nullptr) Paint(kRow, kCol, c.cell);
        if (c.below != nullptr) Paint(kRow + 1, kCol, c.below);
        EXPECT_EQ(manager->CanPlaceElevatorAtIndex({kRow, kCol}), c.can);
    }
    EXPECT_FALSE(manager->CanPlaceElevatorAtIndex({-1, kCol}));
    EXPECT_FALSE(manager->CanPlaceElevatorAtIndex({ts().RowCount() - 1, kCol})) << "no cell below";
    Paint(kRow, kCol, ItemBrush(TileItem_ENUM::Store));
    EXPECT_FALSE(manager->PlaceElevatorAtIndex({kRow, kCol}, 12));
    // The refusal must come before any routine is started, so none may be left running.
    EXPECT_EQ(engine.routines().count(), 0u) << "a refused shaft builds nothing";
}

// Follows one shaft from placing to extension. Starting at row 45, twelve pieces fill rows 45 to
// 56, and row 57 must stay ground.
TEST_F(MinePlacing, TheShaftBuilderDigsTwelvePiecesAndItsTopCarriesTheCar) {
    // With precision at its highest level a bonus would show up in the ore count, so finding a
    // single iron proves that shaft digging gives none.
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::_MaxLevel);
    const int top = 45;
    Paint(top + 4, kCol, OreBrush(TileOre_ENUM::Iron));
    Paint(top + 7, kCol, Mine(TileType_ENUM::StoneNoFall));
    LogCapture log;
    EXPECT_TRUE(manager->PlaceElevatorAtIndex({top, kCol}, 12));
    // The whole shaft makes one sound, not one for each piece.
    EXPECT_EQ(Played(), std::vector<std::string>{"Build"});
    EXPECT_TRUE(log.Contains("Elevator Placed"));
    // All twelve in the frame it was placed, fixed stone included; the thirteenth cell stays.
    for (int r = top; r < top + 12; ++r) {
        EXPECT_EQ(Item(r, kCol), kElevator) << r;
        EXPECT_TRUE(fog->Revealed(r, kCol)) << r;
        EXPECT_EQ(static_cast<bool>(ts().GetTile(r, kCol)->gameObject), r == top) << "only the top piece carries the car";
    }
    EXPECT_EQ(Type(top + 12, kCol), static_cast<int>(TileType_ENUM::Ground0));
    // Twelve cells became shaft, but the fixed stone in row 52 does not count as mined, which
    // leaves eleven.
    EXPECT_EQ(player->playerStats.totalTilesMined, 11) << "the fixed stone was painted over, not broken";
    StepSeconds(0.3f);
    EXPECT_EQ(PickupCounts(), (std::map<TileOre_ENUM, int>{{TileOre_ENUM::Iron, 1}})) << "no precision bonus";

    // The car hangs below the top tile's object, so it is reached through that tile.
    auto* holder = ts().GetTile(top, kCol)->gameObject->GetComponentInChildren<ElevatorPlatformHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->elevatorTileCount, 12);
    EXPECT_EQ(holder->startIdx, TileIndex(top, kCol));
    // The collider is two units taller than the shaft, 12 + 2 = 14. Its centre lies at the middle
    // of the pieces, which sit at offsets 0 to -11 from the top, giving -5.5.
    EXPECT_EQ(holder->bc->size(), Vector3(3, 14, 1));
    EXPECT_EQ(holder->bc->center(), Vector3(0, -5.5f, 0));

    // Extended from its bottom piece the shaft grows by twelve new pieces; the car's range follows a
    // frame later.
    EXPECT_TRUE(manager->PlaceElevatorAtIndex({top + 11, kCol}, 12));
    for (int r = top; r < top + 24; ++r) EXPECT_EQ(Item(r, kCol), kElevator) << r;
    EXPECT_NE(Item(top + 24, kCol), kElevator);
    // The tiles change within the call, but the holder still has the old length until the next
    // frame. Code that reads the count straight after an extension sees 12, not 24.
    EXPECT_EQ(holder->elevatorTileCount, 12);
    engine.Step();
    EXPECT_EQ(holder->elevatorTileCount, 24);
    EXPECT_EQ(holder->bc->size(), Vector3(3, 26, 1));
    // The shaft keeps its one car at the original top after growing.
    EXPECT_EQ(static_cast<bool>(ts().GetTile(top, kCol)->gameObject), true);
    EXPECT_FALSE(manager->PlaceElevatorAtIndex({top + 5, kCol}, 12)) << "not from inside the shaft";
}

// An obstacle shortens a shaft instead of refusing it. With a store in row 58, a request for
// twelve pieces from row 55 yields three.
TEST_F(MinePlacing, TheShaftStopsAboveAStore) {
    Paint(kRow + 3, kCol, ItemBrush(TileItem_ENUM::Store));
    ASSERT_TRUE(manager->PlaceElevatorAtIndex({kRow, kCol}, 12));
    for (int r = kRow; r < kRow + 3; ++r) EXPECT_EQ(Item(r, kCol), kElevator) << r;
    EXPECT_EQ(Item(kRow + 3, kCol), kStore);
    EXPECT_EQ(Type(kRow + 4, kCol), static_cast<int>(TileType_ENUM::Ground0)) << "the rest of the length is dropped";
    // A frame is run before the holder's count is read, as the count is not relied on in the frame
    // of placing.
    engine.Step();
    EXPECT_EQ(ts().GetTile(kRow, kCol)->gameObject->GetComponentInChildren<ElevatorPlatformHolder>()->elevatorTileCount, 3);

    // A shaft begun over the bottom boundary rows stops at the boundary.
    const int last = ts().RowCount() - mine.mineGenerator->boundaryWidth_btm;
    ASSERT_TRUE(manager->PlaceElevatorAtIndex({last - 2, kCol + 2}, 12));
    EXPECT_EQ(Item(last - 1, kCol + 2), kElevator);
    EXPECT_EQ(Type(last, kCol + 2), static_cast<int>(TileType_ENUM::Boundary));
}

// Each block works in its own column, three further right each time, so that one structure cannot
// touch the next. The refund rule differs by item: shafts by length, supports by column, ladders
// and bridges by piece.
TEST_F(MinePlacing, TheSawTakesPiecesBackWithRefunds) {
    // Shafts of 1, 12, 13, 24 and 25 pieces give back 1, 1, 2, 2 and 3 elevators.
    const struct {
        // One elevator for each started group of twelve pieces: 12 pieces give 1, and a thirteenth
        // makes it 2.
        int pieces, refund;
    } shafts[] = {{1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}};
    int c = 42;
    for (const auto& shaft : shafts) {
        SCOPED_TRACE(shaft.pieces);
        // Pieces are painted directly, since the placing call used elsewhere lays twelve at a time
        // and could not give lengths such as 13.
        for (int r = 42; r < 42 + shaft.pieces; ++r) Paint(r, c, ItemBrush(TileItem_ENUM::Elevator));
        const int before = Count(*inventory, InventoryItem_Enum::Elevator);
        EXPECT_TRUE(manager->CanUseSawAtIndex({42 + shaft.pieces / 2, c}));
        // The saw is put to the middle piece, for example row 42 + 25 / 2 = 54 of the longest
        // shaft, so the removal has to run both up and down to clear it.
        EXPECT_TRUE(manager->UseSawAtIndex({42 + shaft.pieces / 2, c}));
        EXPECT_EQ(Count(*inventory, InventoryItem_Enum::Elevator), before + shaft.refund);
        for (int r = 42; r < 42 + shaft.pieces; ++r) EXPECT_TRUE(EmptyAt(r, c)) << r;
        c += 3;
    }

    // A support column of any length gives back one support.
    for (int r = kRow - 3; r <= kRow + 3; ++r) Paint(supports(), r, c, ItemBrush(TileItem_ENUM::Support));
    int before = Count(*inventory, InventoryItem_Enum::Support);
    EXPECT_TRUE(manager->UseSawAtIndex({kRow, c}));
    EXPECT_EQ(Count(*inventory, InventoryItem_Enum::Support), before + 1);
    for (int r = kRow - 3; r <= kRow + 3; ++r) EXPECT_EQ(ItemIn(supports(), r, c), -1) << r;

    // A ladder comes back one cell at a time; the stone it held up is told to fall.
    c += 3;
    Paint(kRow - 2, c, Mine(TileType_ENUM::StoneFall));
    for (int r = kRow - 1; r <= kRow + 1; ++r) Paint(r, c, ItemBrush(TileItem_ENUM::Ladder));
    auto* stone = ts().GetTile(kRow - 2, c)->gameObject->GetComponent<FallDelay>();
    // Set to false first, so that finding it true after the sawing can only come from the saw
    // call.
    stone->doFallUpdate = false;
    before = Count(*inventory, InventoryItem_Enum::Ladder);
    Forget();
    // Takes the top ladder, directly below the stone. The ladder in the next row must remain,
    // unlike a shaft, which goes as a whole.
    EXPECT_TRUE(manager->UseSawAtIndex({kRow - 1, c}));
    EXPECT_EQ(Count(*inventory, InventoryItem_Enum::Ladder), before + 1);
    EXPECT_TRUE(EmptyAt(kRow - 1, c));
    EXPECT_EQ(Item(kRow, c), kLadder);
    EXPECT_TRUE(stone->doFallUpdate);
    EXPECT_EQ(Played(), std::vector<std::string>{"Build"});

    // A bridge is taken from the floor under the cell.
    c += 3;
    Empty(kRow, c);
    Empty(kRow + 1, c);
    ASSERT_TRUE(manager->PlaceBridgeAtIndex({kRow, c}));
    before = Count(*inventory, InventoryItem_Enum::Bridge);
    EXPECT_TRUE(manager->CanUseSawAtIndex({kRow, c}));
    EXPECT_TRUE(manager->UseSawAtIndex({kRow, c}));
    EXPECT_EQ(Count(*inventory, InventoryItem_Enum::Bridge), before + 1);
    EXPECT_EQ(ItemIn(bridges(), kRow + 1, c), -1);

    // Nothing to saw: nothing changes.
    Forget();
    // Three ways to have nothing to saw: the cell whose bridge was just taken, a cell no step here
    // has changed, and one off the map.
    for (const TileIndex cell : {TileIndex(kRow, c), TileIndex(kRow, kCol + 20), TileIndex(-1, kCol)}) {
        EXPECT_FALSE(manager->CanUseSawAtIndex(cell));
        EXPECT_FALSE(manager->UseSawAtIndex(cell));
    }
    EXPECT_EQ(Played(), std::vector<std::string>{});
}

TEST_F(MinePlacing, BotsChargesAndHelmetSpikes) {
    Empty(kRow, kCol);
    EXPECT_TRUE(manager->PlaceProspectorBotAtIndex({kRow, kCol}));
    GameObject* bot = nullptr;
    // The placing call returns only a bool, so the new bot is looked up by name among the
    // revealers in the scene.
    for (FOWRevealer* revealer : Object::FindObjectsOfType<FOWRevealer>())
        if (revealer->gameObject()->name == "ProspectorBot") bot = revealer->gameObject();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->transform()->position(), ts().WorldPositionFromTileIndex(kRow, kCol));
    EXPECT_EQ(manager->floatingText->messages(), (std::vector<std::string>{"MAP REVEALED"}));
    // A cell holding a ladder takes a bot as an empty one does, while solid ground refuses it.
    Paint(kRow, kCol + 1, ItemBrush(TileItem_ENUM::Ladder));
    EXPECT_TRUE(manager->PlaceProspectorBotAtIndex({kRow, kCol + 1}));
    EXPECT_FALSE(manager->PlaceProspectorBotAtIndex({kRow, kCol + 2})) << "not inside ground";
    EXPECT_FALSE(manager->PlaceProspectorBotAtIndex({kRow, -1}));

    // The charge is thrown up from the character.
    for (int r = 48; r <= 52; ++r) Empty(r, 60);
    EXPECT_TRUE(manager->DropDynamiteAtPlayerPosition());
    GameObject* charge = nullptr;
    for (Rigidbody* body : Object::FindObjectsOfType<Rigidbody>())
        if (body->gameObject()->name == "Dynamite") charge = body->gameObject();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->transform()->position(), player->GetPlayerWorldPos());
    // The step is kept short so that the speed is read just after the throw.
    StepSeconds(0.04f);
    EXPECT_GT(charge->GetComponent<Rigidbody>()->velocity().y, 0.0f);

    // The helmet spike breaks a falling stone at once, without lighting the fog.
    Paint(kRow, kCol + 4, Mine(TileType_ENUM::StoneFall));
    // Clears the recorded sounds and fog reveals, so the empty lists below speak for the spike
    // alone.
    Forget();
    EXPECT_TRUE(manager->UseHelmetSpikeAtIndex({kRow, kCol + 4}));
    EXPECT_TRUE(EmptyAt(kRow, kCol + 4));
    EXPECT_TRUE(fog->reveals.empty());
    EXPECT_EQ(Played(), std::vector<std::string>{});
    // The same cell with fixed stone refuses the spike, so the answer depends on the kind of stone
    // and not on the place.
    Paint(kRow, kCol + 4, Mine(TileType_ENUM::StoneNoFall));
    EXPECT_FALSE(manager->UseHelmetSpikeAtIndex({kRow, kCol + 4}));
}

// Every action on a cell off the map refuses and changes nothing.
TEST_F(MinePlacing, CellsOffTheMapAreRefused) {
    const int rows = ts().RowCount(), columns = ts().ColumnCount();
    // Rows and columns count from zero, so the counts themselves are the first indices past the
    // end. The extreme pair checks cells whose neighbours could not be computed without overflow.
    const TileIndex off[] = {{-1, 20}, {20, -1}, {rows, 20}, {20, columns}, {INT32_MIN, INT32_MAX}};
    for (const TileIndex& cell : off) {
        SCOPED_TRACE(testing::Message() << cell.row << " " << cell.column);
        // The mining call does not answer with a bool, so its refusal is checked as the number 63.
        EXPECT_EQ(manager->MineTileAtIndex(cell, true, true, 100, MineDirection::FROMABOVE), 63);
        EXPECT_FALSE(manager->DestroyTileAtIndex(cell, true, true));
        EXPECT_FALSE(manager->PlaceLadderAtIndex(cell));
        EXPECT_FALSE(manager->PlaceSupportAtIndex(cell));
        EXPECT_FALSE(manager->CanPlaceBridgeAtIndex(cell));
        EXPECT_FALSE(manager->PlaceBridgeAtIndex(cell));
        EXPECT_FALSE(manager->CanPlaceElevatorAtIndex(cell));
        EXPECT_FALSE(manager->PlaceElevatorAtIndex(cell, 12));
        EXPECT_FALSE(manager->CanUseSawAtIndex(cell));
        EXPECT_FALSE(manager->UseSawAtIndex(cell));
        EXPECT_FALSE(manager->PlaceStoreAtIndex(cell));
        EXPECT_FALSE(manager->PlaceO2StationAtIndex(cell));
        EXPECT_FALSE(manager->PlaceFuelStationAtIndex(cell));
        EXPECT_FALSE(manager->PlaceProspectorBotAtIndex(cell));
        EXPECT_FALSE(manager->UseHelmetSpikeAtIndex(cell));
        // These two calls have no result to check here; they have to return normally for such a
        // cell.
        manager->MakeTilesFall(cell);
        manager->SpawnRandomOreObjects(cell, 3, 7);
    }
    // Time runs on before the totals are read, so that work put off to a later frame would show up
    // too.
    StepSeconds(2.0f);
    EXPECT_EQ(player->playerStats.totalTilesMined, 0);
    EXPECT_TRUE(fog->reveals.empty());
}

// Uses a bare engine because the point is a manager whose references were not set. The whole error
// list is compared, so a repeated, extra or reordered message fails the test.
TEST(MineManagerWakeUp, MissingSceneReferencesAreReportedOnce) {
    Engine engine;
    LogCapture log;
    {
        BuildScope build;
        // The list is filled after the component is added and is empty at the end, so the manager
        // clears it later than this assignment. Artifact locations set while building the scene do
        // not survive.
        GameObject::Create("MineManager")->AddComponent<MineManager>()->artifactLocationList = {Vector3(1, 2, 3)};
    }
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"Missing Pbot Prefab on MineManager", "Missing Dynamite Prefab on MineManager",
                                        "Missing Fog Of War on MineManager"}));
    EXPECT_TRUE(Object::FindObjectOfType<MineManager>()->artifactLocationList.empty());
}

}  // namespace
}  // namespace lodestar
