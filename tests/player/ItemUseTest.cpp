/*
 * Exercises PlayerInventory::Use and the placement and saw calls that follow it, and checks the
 * outcome from outside: return value, stock, sounds, on-screen texts, log lines, statistics and
 * tiles. A test writes a stock count straight into the item's row, prepares the tiles around
 * kCell, calls the inventory and reads the results back through the fixture's helpers. Texts and
 * use statistics accumulate during a test, so they are compared with a mark or count taken just
 * before the call. The bridge, elevator and saw take two stages: Use switches a mode on, then a
 * direction-specific call acts on a cell.
 */
#include "game/SaveKeys.h"
#include "mine/TeleportSurface.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"

#include "player/PlayerMineWorld.h"

#include <functional>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using Sounds = std::vector<std::string>;

// Item use against the real mine manager, with the character standing in the emptied room at kCell.
class ItemUseTest : public PlayerMineWorld {
protected:
    // The base SetUp has to run first, because it provides the inventory that receives the pad.
    // The pad starts hidden so that a test can see the first teleporter switch it on.
    void SetUp() override {
        PlayerMineWorld::SetUp();
        pad = GameObject::Create("SurfaceTeleporter");
        // The node prefab is a bare object, enough for tests that look only at the node's
        // existence, identity and position.
        pad->AddComponent<TeleportSurface>()->nodePrefab = Prefab("TeleportNode", [] { return GameObject::Create("Node"); });
        pad->SetActive(false);
        inventory->surfaceTeleporter = pad;
    }

    static constexpr TileIndex kCell{kRow, kCol};
    // Expected texts go through the same lookup as the game's, so the comparisons do not depend on
    // the wording of a translation.
    static std::string Local(const char* key) { return Localization::Get(key); }
    // Every use counted in the statistics, of all sixteen consumables.
    int32_t ItemUses() const {
        // The artifact radar has no counter in this sum, although using one does spend it; the use
        // table makes an exception for it. A new consumable with its own counter has to be added
        // here, or its use would read as a difference of 0.
        const PlayerStatistics& s = player->playerStats;
        return s.ladderUsed + s.supportUsed + s.bridgeUsed + s.elevatorUsed + s.explosiveTipUsed + s.prospectorBotUsed +
               s.dynamiteUsed + s.teleporterUsed + s.parachuteUsed + s.helmetSpikeUsed + s.o2RefillUsed +
               s.fuelRefillUsed + s.o2StationUsed + s.fuelStationUsed + s.storeUsed + s.energyDrinkUsed;
    }
    // Takes a mark, the size of Texts() before an action, and returns what was added after it. The
    // mark is clamped to the current size: with a mark of 5 and only 3 texts left, the result is
    // empty instead of a range that starts past the end.
    std::vector<std::string> TextsSince(size_t mark) const {
        std::vector<std::string> all = Texts();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
    // Clears the flags directly instead of through Use, since Use toggles: on a mode that is
    // already on it would switch it off, and on one that is off it would switch it on.
    void ModesOff() { inventory->bridgeActive = inventory->elevatorActive = inventory->sawActive = false; }

    GameObject* pad = nullptr;
};

// What the use is aimed at. Ground and Shaft are painted over kCell after the room is emptied;
// OffMap leaves the room empty and passes the index (-1, -1) instead.
enum class Cell { Empty, Ground, Shaft, OffMap };

// Runs one Use per row and compares everything it reports. The rows share one fixture, so tiles,
// counters and running effects carry over unless the loop resets them.
TEST_F(ItemUseTest, TheUseTable) {
    // The return value and the spending are separate columns because they do not go together: the
    // bridge returns false yet switches its mode, while the saw returns true and keeps its count
    // of 5.
    struct Case {
        const char* what;
        E item;
        Cell cell;
        bool used;
        // Held before and after; a refusal never changes the count.
        int32_t held, heldAfter;
        Sounds sounds;
    };
    // Order matters for the drinks: the second one is refused only because the row before it
    // started one, and the loop does not step the engine to let it run out. Its count of 1 shows
    // that stock is not the reason.
    const std::vector<Case> cases = {
        {"a ladder in a dug-out cell", E::Ladder, Cell::Empty, true, 3, 2, {"Build"}},
        {"a ladder in ground", E::Ladder, Cell::Ground, false, 3, 3, {}},
        {"a support", E::Support, Cell::Empty, true, 3, 2, {"Build"}},
        {"a support off the map", E::Support, Cell::OffMap, false, 3, 3, {}},
        {"the bridge switches its mode", E::Bridge, Cell::Empty, false, 3, 3, {}},
        {"the elevator switches its mode", E::Elevator, Cell::Empty, false, 3, 3, {}},
        {"an explosive tip", E::ExplosiveTip, Cell::Empty, true, 2, 1, {}},
        {"a prospector bot", E::ProspectorBot, Cell::Empty, true, 2, 1, {}},
        {"a prospector bot into ground", E::ProspectorBot, Cell::Ground, false, 2, 2, {}},
        {"dynamite", E::Dynamite, Cell::Ground, true, 2, 1, {}},
        {"a teleporter in a dug-out cell", E::Teleporter, Cell::Empty, true, 2, 1, {"TeleportOpen"}},
        {"a teleporter in ground", E::Teleporter, Cell::Ground, false, 2, 2, {}},
        {"a teleporter in an elevator shaft", E::Teleporter, Cell::Shaft, false, 2, 2, {}},
        {"a parachute", E::Parachute, Cell::Empty, true, 2, 1, {}},
        {"a helmet spike through ground", E::HelmetSpike, Cell::Ground, true, 2, 1, {}},
        {"a helmet spike into nothing", E::HelmetSpike, Cell::Empty, false, 2, 2, {}},
        {"an O2 refill", E::O2Refill, Cell::Empty, true, 2, 1, {"O2Refill"}},
        {"a fuel refill, the tank refilling itself too", E::FuelRefill, Cell::Empty, true, 2, 1,
         {"FuelRefill", "FuelRefill"}},
        {"an O2 station", E::O2Station, Cell::Empty, true, 2, 1, {}},
        {"an O2 station in ground", E::O2Station, Cell::Ground, false, 2, 2, {}},
        {"a fuel station", E::FuelStation, Cell::Empty, true, 2, 1, {}},
        {"a fuel station off the map", E::FuelStation, Cell::OffMap, false, 2, 2, {}},
        {"a store", E::Store, Cell::Empty, true, 2, 1, {}},
        {"a store in ground", E::Store, Cell::Ground, false, 2, 2, {}},
        {"an energy drink", E::EnergyDrink, Cell::Empty, true, 2, 1, {"EnergyDrinkUse"}},
        {"a second drink while one runs", E::EnergyDrink, Cell::Empty, false, 1, 1, {}},
        {"the placeholder row", E::_NUM_EQUIPMENT_ITEMS, Cell::Empty, false, 1, 1, {}},
        {"the saw switches its mode and spends nothing", E::Saw, Cell::Empty, true, 5, 5, {}},
        {"running shoes", E::RunningShoes, Cell::Empty, true, 1, 1, {}},
        {"the jetpack", E::JetPack, Cell::Empty, false, 1, 1, {}},
        {"the stone pickaxe", E::StonePickaxe, Cell::Empty, false, 1, 1, {}},
        {"the zirconia pickaxe", E::ZirconiaPickaxe, Cell::Empty, false, 1, 1, {}},
        {"an artifact radar", E::ArtifactRadar, Cell::Empty, true, 2, 1, {}},
        {"the floppy disk", E::FloppyDisk, Cell::Empty, true, 1, 1, {}},
        {"jump", E::Jump, Cell::Empty, false, 1, 1, {}},
        {"double jump", E::DoubleJump, Cell::Empty, false, 1, 1, {}},
        {"the mining laser", E::MiningLaser, Cell::Empty, false, 1, 1, {}},
        {"the laser charge", E::MiningLaserCharge, Cell::Empty, false, 1, 1, {}},
        {"the credit doubler", E::CreditDoubler, Cell::Empty, false, 1, 1, {}},
        {"god mode", E::GodMode, Cell::Empty, true, 1, 1, {}},
        {"infinite fuel", E::InfiniteFuel, Cell::Empty, true, 1, 1, {}},
        {"the robot skin", E::RobotSkin, Cell::Empty, false, 1, 1, {}},
        {"the pirate skin", E::PirateSkin, Cell::Empty, false, 1, 1, {}},
        {"the ninja skin", E::NinjaSkin, Cell::Empty, false, 1, 1, {}},
        {"the zombie skin", E::ZombieSkin, Cell::Empty, false, 1, 1, {}},
        {"the alien skin", E::AlienSkin, Cell::Empty, false, 1, 1, {}},
        {"infinite credits", E::InfiniteCredits, Cell::Empty, false, 1, 1, {}},
        {"none held", E::Ladder, Cell::Empty, false, 0, 0, {}},
    };
    // A set, because several items have more than one row: the ladder's three count once. The size
    // check at the end fails when an item loses its last row or a new one is added without
    // adjusting the number.
    std::set<E> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        covered.insert(c.item);
        // Emptying comes before painting, or it would wipe the ground or shaft the row asks for.
        // It also removes what the previous row left in the cell, such as a placed ladder or
        // support.
        EmptyRoom(kCell, 2);
        if (c.cell == Cell::Ground) Paint(kRow, kCol, Mine(TileType_ENUM::Ground0));
        if (c.cell == Cell::Shaft) Paint(kRow, kCol, ItemBrush(TileItem_ENUM::Elevator));
        const TileIndex at = c.cell == Cell::OffMap ? TileIndex(-1, -1) : kCell;
        inventory->Row(c.item).num = c.held;
        // Gives each row the same fuel level, so the sounds expected of the fuel refill do not
        // depend on the rows before it.
        fuel->fuelRemaining = 1.0f;
        const int32_t uses = ItemUses();
        // Has to stay after the painting and directly before the use, so that Played() is compared
        // with the sounds of this use alone.
        Forget();
        LogCapture log;
        EXPECT_EQ(inventory->Use(c.item, at), c.used);
        EXPECT_EQ(Held(c.item), c.heldAfter);
        EXPECT_EQ(Played(), c.sounds);
        // Spending logs the count left and counts a consumable's use.
        const bool spent = c.heldAfter < c.held;
        // Checks both directions: the line must appear when something was spent and must be absent
        // otherwise. A ladder going from 3 to 2 needs "Used Ladder, 2 Remaining.", while the saw,
        // staying at 5, must not log "Used Saw, 5 Remaining."
        EXPECT_EQ(log.Contains("Used " + InventoryItem_EnumName(c.item) + ", " + std::to_string(c.heldAfter) +
                               " Remaining."),
                  spent);
        // The counters add up over the rows, so only the difference counts. The && binds tighter
        // than the ?:, so 1 is expected for a spent item other than the radar and 0 in all other
        // cases.
        EXPECT_EQ(ItemUses() - uses, spent && c.item != E::ArtifactRadar ? 1 : 0);
    }
    EXPECT_EQ(covered.size(), 37u) << "every row of the table";
}

// Separates the two reasons for a refusal: the ladder row has a living player and no stock, the
// other two have stock and a dead player. All three must log the count they still hold.
TEST_F(ItemUseTest, NothingIsUsedByTheDeadOrWithoutStock) {
    struct Case {
        E item;
        int32_t held;
        bool dead;
        const char* log;
    } cases[] = {{E::Ladder, 0, false, "Cannot Use: Ladder, 0 Remaining."},
                 {E::O2Refill, 3, true, "Cannot Use: O2Refill, 3 Remaining."},
                 {E::GodMode, 1, true, "Cannot Use: GodMode, 1 Remaining."}};
    for (const Case& c : cases) {
        inventory->Row(c.item).num = c.held;
        player->playerDead = c.dead;
        LogCapture log;
        EXPECT_FALSE(inventory->Use(c.item, kCell));
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        EXPECT_EQ(Held(c.item), c.held);
    }
    // God mode is a toggle that spends nothing, so its unchanged count alone would not prove the
    // refusal; the flag has to be checked as well.
    EXPECT_FALSE(player->godModeActive);
}

// Walks through bridge, saw, elevator and bridge again, so that each mode is seen both replacing
// another and being replaced. The return values are ignored because switching the bridge or
// elevator mode returns false even when it works.
TEST_F(ItemUseTest, OnePlacementModeAtATime) {
    inventory->Row(E::Bridge).num = 2;
    inventory->Row(E::Elevator).num = 1;
    inventory->Row(E::Saw).num = 5;
    inventory->Use(E::Bridge, kCell);
    EXPECT_TRUE(inventory->bridgeActive);
    inventory->Use(E::Bridge, kCell);
    EXPECT_FALSE(inventory->bridgeActive) << "the second use switches it off";
    EXPECT_EQ(Held(E::Bridge), 2);

    inventory->Use(E::Bridge, kCell);
    inventory->Use(E::Saw, kCell);
    EXPECT_TRUE(inventory->sawActive);
    EXPECT_FALSE(inventory->bridgeActive);
    inventory->Use(E::Elevator, kCell);
    EXPECT_TRUE(inventory->elevatorActive);
    EXPECT_FALSE(inventory->sawActive);
    inventory->Use(E::Bridge, kCell);
    EXPECT_TRUE(inventory->bridgeActive);
    EXPECT_FALSE(inventory->elevatorActive);
    EXPECT_EQ(Held(E::Saw), 5);
    EXPECT_EQ(Held(E::Elevator), 1);
}

TEST_F(ItemUseTest, SwitchesAndOneShotEffects) {
    // The explosive tip arms once and shows on both pickaxes.
    inventory->Row(E::ExplosiveTip).num = 2;
    size_t mark = Texts().size();
    EXPECT_TRUE(inventory->Use(E::ExplosiveTip, kCell));
    EXPECT_TRUE(inventory->ExplosiveTipArmed);
    EXPECT_TRUE(player->pickaxeLeftExplosiveTipParticle->activeSelf());
    EXPECT_TRUE(player->pickaxeRightExplosiveTipParticle->activeSelf());
    EXPECT_EQ(TextsSince(mark), std::vector<std::string>{Local("Game/EXPLOSIVE TIP ARMED")});
    // The tip armed above is still unused, so the second is refused and the count stays at 1, down
    // from 2 by the first use only.
    EXPECT_FALSE(inventory->Use(E::ExplosiveTip, kCell));
    EXPECT_EQ(Held(E::ExplosiveTip), 1);

    // A refill is spent on a full tank too, and re-arms the quarter-tank warning.
    inventory->Row(E::O2Refill).num = 1;
    o2->shownPopup25 = true;
    mark = Texts().size();
    EXPECT_TRUE(inventory->Use(E::O2Refill, kCell));
    EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
    EXPECT_FALSE(o2->shownPopup25);
    EXPECT_EQ(Held(E::O2Refill), 0);
    EXPECT_EQ(TextsSince(mark), std::vector<std::string>{Local("Game/O2 REFILLED")});

    // The last helmet spike used up leaves the helmet bare.
    inventory->Row(E::HelmetSpike).num = 2;
    player->EnableHelmetSpike();
    // The ground is painted again in each pass because a spike into an empty cell is refused. The
    // first pass leaves 1 spike, so the helmet still shows it; the second leaves 0 and the spike
    // disappears.
    for (int i = 0; i < 2; ++i) {
        Paint(kRow, kCol, Mine(TileType_ENUM::Ground0));
        mark = Texts().size();
        EXPECT_TRUE(inventory->Use(E::HelmetSpike, kCell));
        EXPECT_EQ(TextsSince(mark), std::vector<std::string>{"-1 " + Local("Store/HELMET SPIKE")});
        EXPECT_EQ(player->helmetSpikeGO->activeSelf(), i == 0);
    }

    // The toggles of one-time items.
    inventory->Row(E::GodMode).num = 1;
    inventory->Row(E::InfiniteFuel).num = 1;
    inventory->Row(E::RunningShoes).num = 1;
    for (E toggle : {E::GodMode, E::InfiniteFuel, E::RunningShoes}) inventory->Use(toggle, kCell);
    EXPECT_TRUE(player->godModeActive);
    EXPECT_TRUE(player->infFuelActive);
    EXPECT_TRUE(player->RunningShoesActive());
    inventory->Use(E::GodMode, kCell);
    EXPECT_FALSE(player->godModeActive);
}

TEST_F(ItemUseTest, TheFloppyDiskSavesOnlyWhenSavingIsOn) {
    inventory->Row(E::FloppyDisk).num = 1;
    manager->savingEnabled = false;
    // One mark serves both halves of the test: the refused save adds no text, so after the second
    // use the list since the mark must hold the saved message alone.
    size_t mark = Texts().size();
    EXPECT_FALSE(inventory->Use(E::FloppyDisk, kCell)) << "the bar answers a save that cannot happen with Negative";
    EXPECT_TRUE(TextsSince(mark).empty());
    EXPECT_FALSE(SaveKeys::stats.Exists());

    manager->savingEnabled = true;
    // Distinctive values set just before the save, so that reading 777 and 60 back proves the
    // current state was written.
    inventory->cash = 777;
    player->playerStats.totalTilesMined = 60;
    EXPECT_TRUE(inventory->Use(E::FloppyDisk, kCell));
    EXPECT_EQ(TextsSince(mark), std::vector<std::string>{Local("Game/GAME SAVED")});
    EXPECT_EQ(SaveKeys::cash.Load(), 777);
    EXPECT_EQ(SaveKeys::stats.Load().totalTilesMined, 60);
    EXPECT_TRUE(SaveKeys::playerLocation.Exists());
    EXPECT_EQ(Held(E::FloppyDisk), 1);
}

// The row counts uses, not saws, and five uses make one saw. Starting from 6, the first cut leaves
// 5 and breaks a saw, the next four leave 4 to 1, and the sixth leaves 0 and breaks another.
TEST_F(ItemUseTest, TheSawCutsAroundThePlayerAndEveryFifthUseBreaksASaw) {
    inventory->Row(E::Saw).num = 6;
    inventory->Use(E::Saw, kCell);
    ASSERT_TRUE(inventory->sawActive);
    // Pairs each cut with the cell it must clear. Rows grow downwards, so up is kRow - 1. The left
    // cut appears twice to make six cuts out of five directions, which works because the loop
    // paints the cell again first.
    const struct {
        void (PlayerInventory::*cut)();
        TileIndex cell;
    } cuts[] = {{&PlayerInventory::UseSawLeft, {kRow, kCol - 1}},  {&PlayerInventory::UseSawRight, {kRow, kCol + 1}},
                {&PlayerInventory::UseSawUp, {kRow - 1, kCol}},    {&PlayerInventory::UseSawDown, {kRow + 1, kCol}},
                {&PlayerInventory::UseSawCenter, {kRow, kCol}},    {&PlayerInventory::UseSawLeft, {kRow, kCol - 1}}};
    int uses = 6;
    for (const auto& cut : cuts) {
        Paint(cut.cell.row, cut.cell.column, ItemBrush(TileItem_ENUM::Ladder));
        const size_t mark = Texts().size();
        Forget();
        std::invoke(cut.cut, *inventory);
        --uses;
        EXPECT_TRUE(EmptyAt(cut.cell.row, cut.cell.column)) << "uses left " << uses;
        EXPECT_EQ(Held(E::Saw), uses);
        const bool wholeSaw = uses % 5 == 0;
        EXPECT_EQ(TextsSince(mark), wholeSaw ? std::vector<std::string>{"-1 " + Local("Store/SAW")} : std::vector<std::string>{})
            << "uses left " << uses;
        EXPECT_EQ(Played(), (wholeSaw ? Sounds{"Build", "ItemBreak"} : Sounds{"Build"})) << "uses left " << uses;
        EXPECT_TRUE(inventory->sawActive);
    }
    // Nothing to cut spends nothing; and with no use left nothing is cut.
    inventory->UseSawRight();
    EXPECT_EQ(Held(E::Saw), 0);
    Paint(kRow, kCol + 1, ItemBrush(TileItem_ENUM::Ladder));
    inventory->UseSawRight();
    EXPECT_FALSE(EmptyAt(kRow, kCol + 1));
    EXPECT_EQ(Held(E::Saw), 0);
}

// Covers the second stage of both modes: Use switches the mode on, the placing call builds beside
// or at the player and switches it off, whether or not anything was built.
TEST_F(ItemUseTest, ABridgeOrAnElevatorGoesBesideThePlayerAndEndsItsMode) {
    const struct {
        void (PlayerInventory::*place)();
        int column;
    } bridgePlacements[] = {{&PlayerInventory::UseBridgeLeft, kCol - 1},
                   {&PlayerInventory::UseBridgeCenter, kCol},
                   {&PlayerInventory::UseBridgeRight, kCol + 1}};
    inventory->Row(E::Bridge).num = 5;
    int held = 5;
    for (const auto& b : bridgePlacements) {
        // Each column is tried first with ground below and then without. The count goes 5, 4, 3, 2
        // over the three columns, falling only on the second try, and the statistics end at 3
        // because refusals are not counted.
        for (int refusedFirst : {1, 0}) {
            EmptyRoom(kCell, 2);
            // Solid ground under the cell refuses the bridge.
            if (refusedFirst) Paint(kRow + 1, b.column, Mine(TileType_ENUM::Ground0));
            ModesOff();
            inventory->Use(E::Bridge, kCell);
            ASSERT_TRUE(inventory->bridgeActive);
            std::invoke(b.place, *inventory);
            if (!refusedFirst) --held;
            EXPECT_EQ(Held(E::Bridge), held) << b.column;
            // The bridge lies in the row below the player's, where he would walk on it; -1 is the
            // reading for a cell without a bridge.
            EXPECT_EQ(ItemIn(bridges(), kRow + 1, b.column), refusedFirst ? -1 : static_cast<int>(TileItem_ENUM::Bridge));
            EXPECT_FALSE(inventory->bridgeActive) << "one placement ends the mode";
        }
    }
    EXPECT_EQ(player->playerStats.bridgeUsed, 3);

    const struct {
        void (PlayerInventory::*place)();
        int column;
    } elevatorPlacements[] = {{&PlayerInventory::UseElevatorLeft, kCol - 1},
                     {&PlayerInventory::UseElevatorRight, kCol + 1},
                     {&PlayerInventory::UseElevatorCenter, kCol}};
    inventory->Row(E::Elevator).num = 3;
    held = 3;
    for (const auto& e : elevatorPlacements) {
        EmptyRoom(kCell, 2);
        ModesOff();
        inventory->Use(E::Elevator, kCell);
        std::invoke(e.place, *inventory);
        // The decrement sits inside the check and runs once per placement, so the expected counts
        // are 2, 1 and 0. Removing or repeating this line would shift the later ones.
        EXPECT_EQ(Held(E::Elevator), --held);
        EXPECT_FALSE(inventory->elevatorActive);
        // Twelve pieces down from the cell.
        for (int r = kRow; r < kRow + PlayerInventory::ELEVATOR_SIZE; ++r)
            EXPECT_EQ(Item(r, e.column), static_cast<int>(TileItem_ENUM::Elevator)) << r;
    }
    EXPECT_EQ(player->playerStats.elevatorUsed, 3);
    // Into the shaft again: refused, nothing spent, the mode ends all the same.
    inventory->Use(E::Elevator, kCell);
    inventory->UseElevatorCenter();
    EXPECT_EQ(Held(E::Elevator), 0);
    EXPECT_FALSE(inventory->elevatorActive);
}

TEST_F(ItemUseTest, TheTeleporterNodeMovesWithEachTeleporterAndASavedOneComesBack) {
    inventory->Row(E::Teleporter).num = 2;
    LogCapture log;
    ASSERT_TRUE(inventory->Use(E::Teleporter, kCell));
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_TRUE(inventory->teleportActive);
    EXPECT_EQ(inventory->teleportNodeIndex, kCell);
    EXPECT_TRUE(log.Contains("Teleport Node Pos:  row = 55 col: 60"));
    TeleportSurface* surface = pad->GetComponent<TeleportSurface>();
    // Held as a Ref because it turns false once its object is destroyed, which the check after the
    // second teleporter relies on.
    Ref<GameObject> first = surface->node;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->position(), ts().WorldPositionFromTileIndex(kCell));

    // A placed item is no obstacle; the next node replaces the first.
    Paint(kRow, kCol + 1, ItemBrush(TileItem_ENUM::Ladder));
    ASSERT_TRUE(inventory->Use(E::Teleporter, {kRow, kCol + 1}));
    EXPECT_EQ(inventory->teleportNodeIndex, (TileIndex{kRow, kCol + 1}));
    EXPECT_NE(surface->node.get(), first.get());
    EXPECT_FALSE(first) << "the old node is gone";

    // Saved, then the cell filled in: the node still comes back with the slot.
    inventory->SaveInventory();
    Paint(kRow, kCol + 1, Mine(TileType_ENUM::Ground0));
    // Clears the live state after saving, so that the active flag and the visible pad seen
    // afterwards can only come from LoadInventory. The ground painted over the node would refuse a
    // fresh teleporter, but loading does not apply that rule.
    inventory->teleportActive = false;
    pad->SetActive(false);
    inventory->LoadInventory();
    EXPECT_TRUE(inventory->teleportActive);
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_EQ(inventory->teleportNodeIndex, (TileIndex{kRow, kCol + 1}));
    ASSERT_TRUE(surface->node);
    EXPECT_EQ(surface->node->transform()->position(), ts().WorldPositionFromTileIndex({kRow, kCol + 1}));
}

// Runs the drink twice, with the shoes off and then on beforehand, because it switches running on
// itself and must put back the earlier setting. Simply switching the shoes off at the end would
// pass the first round and fail the second.
TEST_F(ItemUseTest, AnEnergyDrinkLastsFifteenSecondsOfGameTime) {
    for (bool shoesBefore : {false, true}) {
        SCOPED_TRACE(shoesBefore ? "running shoes on before" : "running shoes off before");
        controller->movement.alwaysRun = shoesBefore;
        inventory->Row(E::EnergyDrink).num = 1;
        ASSERT_TRUE(inventory->Use(E::EnergyDrink, kCell));
        EXPECT_TRUE(inventory->EnergyDrinkActive);
        EXPECT_EQ(inventory->energyDrinkStrength, 100);
        EXPECT_TRUE(player->RunningShoesActive());
        // While it runs no oxygen is spent.
        const float air = o2->O2Remaining;
        o2->DecrementO2Mine();
        EXPECT_EQ(o2->O2Remaining, air);

        StepSeconds(10.0f);
        // Paused: the frames go by, the drink's time does not.
        Time::SetTimeScale(0.0f);
        for (int i = 0; i < 600; ++i) engine.Step();
        Time::SetTimeScale(1.0f);
        EXPECT_TRUE(inventory->EnergyDrinkActive) << "ten seconds of game time so far";
        // Brings the game time to 14.9 seconds, with the drink still active; the next 0.2 take it
        // to 15.1, past the end. The margin of 0.1 on either side keeps the check from hanging on
        // a single frame.
        StepSeconds(4.9f);
        EXPECT_TRUE(inventory->EnergyDrinkActive);
        StepSeconds(0.2f);
        EXPECT_FALSE(inventory->EnergyDrinkActive);
        EXPECT_EQ(inventory->energyDrinkStrength, 0);
        EXPECT_EQ(player->RunningShoesActive(), shoesBefore);
    }
}

}  // namespace
}  // namespace lodestar
