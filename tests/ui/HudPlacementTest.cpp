/*
 * Exercises the buttons that let the player pick a cell for the saw, a bridge or an elevator. A
 * test paints tiles around the character, sets a mode flag and an item count on the inventory and
 * steps the engine; the display then queries the mine and switches its buttons, which the fixture
 * reads back as 1s and 0s. The inventory's Use methods carry out a choice, and the tests check the
 * tiles, counts and flags that follow. A saw or bridge mode with no cell to offer ends itself with
 * the "Negative" sound. The last test follows a watched video to its box.
 */
#include "mine/MineWorkFixture.h"

#include "platform/services/RewardedAds.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Inventory.h"

#include <array>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
constexpr TileIndex kCell{50, 60};

// The display's placement buttons over a real mine: the character stands in an empty room in solid
// ground, and the mine's queries say which buttons show.
class HudPlacement : public MineWork {
protected:
    // The display must exist before AllButtons() is called, since that hands out pointers to its
    // fields. The buttons start hidden, so one that shows later was switched on by the display.
    // The step and Forget() at the end keep the sounds of the set-up out of what Played() returns
    // in a test.
    void SetUp() override {
        MineWork::SetUp();
        BuildScope build;
        GameObject* screens = GameObject::Create("HUD");
        hud = screens->AddComponent<UIManager_HUD>();
        screens->AddComponent<UIManager_Inventory>();
        hud->WorldCanvas = GameObject::Create("PlacementCanvas");
        for (Ref<GameObject>* button : AllButtons()) *button = GameObject::Create("PlacementButton");
        for (Ref<GameObject>* button : AllButtons()) (*button)->SetActive(false);
        EmptyRoom(kCell, 2);
        engine.Step();
        Forget();
    }

    // This order gives the digits of Showing() their meaning: "10001" is left and centre. The
    // pointers lead into the display's own fields, so they follow a button that is assigned later.
    std::array<Ref<GameObject>*, 5> SawButtons() {
        return {&hud->sawLeftButton, &hud->sawRightButton, &hud->sawUpButton, &hud->sawDownButton, &hud->sawCenterButton};
    }
    // The centre comes last here too, so "001" means that only the centre button shows.
    std::array<Ref<GameObject>*, 3> BridgeButtons() {
        return {&hud->bridgeLeftButton, &hud->bridgeRightButton, &hud->bridgeCenterButton};
    }
    std::array<Ref<GameObject>*, 3> ElevatorButtons() {
        return {&hud->elevatorLeftButton, &hud->elevatorRightButton, &hud->elevatorCenterButton};
    }
    std::vector<Ref<GameObject>*> AllButtons() {
        std::vector<Ref<GameObject>*> all;
        for (auto* b : SawButtons()) all.push_back(b);
        for (auto* b : BridgeButtons()) all.push_back(b);
        for (auto* b : ElevatorButtons()) all.push_back(b);
        return all;
    }
    // Which of the buttons show, as a string of 1s and 0s in their order.
    template <size_t N>
    static std::string Showing(const std::array<Ref<GameObject>*, N>& buttons) {
        std::string shown;
        for (Ref<GameObject>* b : buttons) shown += (*b)->activeSelf() ? '1' : '0';
        return shown;
    }
    void Fill(int r, int c) { Paint(r, c, Mine(TileType_ENUM::Ground0)); }
    // Paints the mine's main layer. Supports and bridges lie in layers of their own, which the
    // tests name as the first argument of Paint().
    void Place(TileItem_ENUM item, int r, int c) { Paint(r, c, ItemBrush(item)); }

    UIManager_HUD* hud = nullptr;
};

TEST_F(HudPlacement, TheSawOffersTheCellsItCanCut) {
    struct Case {
        const char* what;
        int uses;
        std::function<void()> build;
        const char* shown;  // left, right, up, down, centre
    };
    const int r = kCell.row, c = kCell.column;
    // The character stands in row r, column c, and a smaller row is higher up. The centre digit
    // covers two places: an item in the character's own cell, and a bridge in the cell below it.
    // Plain ground is not something the saw cuts, so it leaves its digit at 0.
    const Case cases[] = {
        {"nothing to cut", 5, [] {}, "00000"},
        {"a ladder but no saw", 0, [=, this] { Place(TileItem_ENUM::Ladder, r, c - 1); }, "00000"},
        {"a ladder on the left", 1, [=, this] { Place(TileItem_ENUM::Ladder, r, c - 1); }, "10000"},
        {"a support above, an elevator below", 5,
         [=, this] {
             Paint(supports(), r - 1, c, ItemBrush(TileItem_ENUM::Support));
             Place(TileItem_ENUM::Elevator, r + 1, c);
         },
         "00110"},
        {"a bridge under the character's cell", 5,
         [=, this] { Paint(bridges(), r + 1, c, ItemBrush(TileItem_ENUM::Bridge)); }, "00001"},
        {"ladders right and in the cell, ground left", 5,
         [=, this] {
             Place(TileItem_ENUM::Ladder, r, c + 1);
             Place(TileItem_ENUM::Ladder, r, c);
             Fill(r, c - 1);
         },
         "01001"},
    };
    for (const Case& k : cases) {
        // The cases share one mine, so each starts from a fresh room. The support and the bridge
        // that a case may have painted lie in other layers and are erased separately, or they
        // would add digits to the cases after it.
        EmptyRoom(kCell, 2);
        supports().EraseTile(r - 1, c);
        bridges().EraseTile(r + 1, c);
        k.build();
        inventory->Row(E::Saw).num = k.uses;
        inventory->sawActive = true;
        // Forgetting just before the step leaves only the sounds of that one frame to compare.
        Forget();
        engine.Step();
        // With no button to offer, because there is nothing to cut or no saw, the frame that finds
        // this out also clears sawActive and plays "Negative". With at least one button the mode
        // stays on silently.
        const bool none = std::string(k.shown) == "00000";
        EXPECT_EQ(Showing(SawButtons()), k.shown) << k.what;
        EXPECT_EQ(inventory->sawActive, !none) << k.what;
        EXPECT_EQ(Played(), none ? std::vector<std::string>{"Negative"} : std::vector<std::string>{}) << k.what;
        // Once off, the buttons stay away.
        inventory->sawActive = false;
        engine.Step();
        EXPECT_EQ(Showing(SawButtons()), "00000") << k.what;
    }
}

TEST_F(HudPlacement, BridgesAndElevatorsOfferTheCellsBesideAndUnder) {
    const int r = kCell.row, c = kCell.column;
    // An open room: all three bridge cells are open over open cells.
    inventory->bridgeActive = true;
    // A bridge goes in the row below the character, so the three cells in question are (51, 59),
    // (51, 61) and (51, 60).
    engine.Step();
    EXPECT_EQ(Showing(BridgeButtons()), "111");
    // Ground under the left cell holds nothing up; a bridge already under the right one.
    Fill(r + 1, c - 1);
    Paint(bridges(), r + 1, c + 1, ItemBrush(TileItem_ENUM::Bridge));
    // The left cell is now ground and the right one already has its bridge, which leaves the
    // centre: "001". One cell is enough to keep the mode on, so no sound is played.
    engine.Step();
    EXPECT_EQ(Showing(BridgeButtons()), "001");
    EXPECT_TRUE(Played().empty());
    // This fills the last open cell, and the next step ends the mode just as it does for the saw.
    Fill(r + 1, c);
    engine.Step();
    EXPECT_EQ(Showing(BridgeButtons()), "000");
    EXPECT_FALSE(inventory->bridgeActive);
    EXPECT_EQ(Played(), std::vector<std::string>{"Negative"});

    // Elevators: not into a station.
    Forget();
    inventory->elevatorActive = true;
    Place(TileItem_ENUM::O2Station, r, c - 1);
    engine.Step();
    // Elevators go beside the character or in its own cell, so the station at (50, 59) takes away
    // the left button alone. The bridge buttons stay hidden because their mode ended above.
    EXPECT_EQ(Showing(ElevatorButtons()), "011");
    EXPECT_EQ(Showing(BridgeButtons()), "000");
    EXPECT_TRUE(Played().empty());
}

TEST_F(HudPlacement, TheButtonsFollowTheCharacterCellByCell) {
    Place(TileItem_ENUM::Ladder, kCell.row, kCell.column);
    Place(TileItem_ENUM::Ladder, kCell.row, kCell.column + 1);
    inventory->Row(E::Saw).num = 5;
    inventory->sawActive = true;
    engine.Step();
    Vector3 centre = ts().WorldPositionFromTileIndex(kCell);
    // The canvas takes x and y from the centre of the character's cell and has a fixed depth of
    // its own.
    EXPECT_EQ(hud->WorldCanvas->transform()->position(), Vector3(centre.x, centre.y, -1.2f));
    EXPECT_EQ(hud->prevPlayerTileIndex, kCell);
    EXPECT_EQ(hud->upTileIndex, TileIndex(kCell.row - 1, kCell.column));

    // Within the cell the canvas is not moved again.
    hud->WorldCanvas->transform()->SetPosition(Vector3::zero());
    // A shift of 0.3 stays inside the cell, which is one unit wide. The canvas was put at zero as
    // a marker: it would jump back if the display placed it on each frame.
    player->characterGO->transform()->SetPosition(centre + Vector3(0.3f, 0.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(hud->WorldCanvas->transform()->position(), Vector3::zero());

    // One cell right: moved there, with that cell's neighbours.
    player->characterGO->transform()->SetPosition(centre + Vector3(1.0f, 0.0f, 0.0f));
    engine.Step();
    centre = ts().WorldPositionFromTileIndex(kCell.row, kCell.column + 1);
    EXPECT_EQ(hud->newCanvasPosition, Vector3(centre.x, centre.y, -1.2f));
    EXPECT_EQ(hud->WorldCanvas->transform()->position(), hud->newCanvasPosition);
    EXPECT_EQ(hud->leftTileIndex, kCell);
    // From column 61 the ladder in column 60 is on the left and the other one is in the
    // character's cell, hence "10001".
    EXPECT_EQ(Showing(SawButtons()), "10001");
}

TEST_F(HudPlacement, CuttingWithTheLastSawEndsTheModeOnTheNextFrame) {
    Place(TileItem_ENUM::Ladder, kCell.row, kCell.column - 1);
    // One use is left, so a single cut takes the count to 0. The ladder count starts at 0 to make
    // the returned ladder visible as 1.
    inventory->Row(E::Saw).num = 1;
    inventory->Row(E::Ladder).num = 0;
    inventory->sawActive = true;
    engine.Step();
    ASSERT_EQ(Showing(SawButtons()), "10000");
    Forget();
    inventory->UseSawLeft();
    EXPECT_TRUE(EmptyAt(kCell.row, kCell.column - 1));
    EXPECT_EQ(inventory->Row(E::Saw).num, 0);
    EXPECT_EQ(inventory->Row(E::Ladder).num, 1) << "a sawn ladder comes back";
    EXPECT_EQ(manager->floatingText->messages().back(), "-1 SAW") << "the fifth cut of a saw wears it out";
    EXPECT_EQ(Played().back(), "ItemBreak");
    EXPECT_TRUE(inventory->sawActive) << "the saw's mode stays on after a cut";
    Forget();
    // UseSawLeft() leaves the flag alone; it is this step that finds no saw left, clears the flag
    // and plays the sound.
    engine.Step();
    EXPECT_FALSE(inventory->sawActive);
    EXPECT_EQ(Showing(SawButtons()), "00000");
    EXPECT_EQ(Played(), std::vector<std::string>{"Negative"});
}

TEST_F(HudPlacement, APlacedBridgeEndsItsModeAndIsCounted) {
    inventory->Row(E::Bridge).num = 2;
    inventory->bridgeActive = true;
    engine.Step();
    // Unlike a cut, placing a bridge clears the mode within the call, before another frame runs.
    // The count goes from 2 to 1.
    inventory->UseBridgeLeft();
    EXPECT_EQ(ItemIn(bridges(), kCell.row + 1, kCell.column - 1), static_cast<int>(TileItem_ENUM::Bridge));
    EXPECT_EQ(inventory->Row(E::Bridge).num, 1);
    EXPECT_EQ(player->playerStats.bridgeUsed, 1);
    EXPECT_FALSE(inventory->bridgeActive);
    engine.Step();
    EXPECT_EQ(Showing(BridgeButtons()), "000");
    // Refused: nothing spent, the mode ends all the same.
    Fill(kCell.row + 1, kCell.column + 1);
    inventory->bridgeActive = true;
    // No frame runs between filling the cell and this call, so the refusal comes from the call's
    // own look at the cell and not from a hidden button.
    inventory->UseBridgeRight();
    EXPECT_EQ(inventory->Row(E::Bridge).num, 1);
    EXPECT_FALSE(inventory->bridgeActive);
}

TEST_F(HudPlacement, AWatchedVideoDropsABoxInTheCharactersCellThatTheOpenButtonOpens) {
    // The result alone drops nothing yet; the box appears within the 0.3 seconds stepped below.
    hud->HandleShowResult(AdShowResult::Finished);
    EXPECT_TRUE(PickupCounts().empty());
    StepSeconds(0.3f);
    ASSERT_EQ(PickupCounts(), (std::map<TileOre_ENUM, int>{{TileOre_ENUM::Box, 1}}));
    EXPECT_EQ(CellOf(Pickups()[0]->gameObject()), kCell);

    // Its Open button opens it: the draw comes, the box goes and counts, the button hides.
    hud->OpenButton = GameObject::Create("OpenButton");
    // Showing the button also stores the box in boxGO, which the click then opens and clears.
    hud->ShowOpenButton(Pickups()[0]->gameObject());
    hud->OnClick_OpenButton();
    EXPECT_EQ(PickupCounts().count(TileOre_ENUM::Box), 0u);
    EXPECT_EQ(player->playerStats.boxMined, 1);
    EXPECT_FALSE(hud->OpenButton->activeSelf());
    EXPECT_EQ(hud->boxGO.get(), nullptr);
}

}  // namespace
}  // namespace lodestar
