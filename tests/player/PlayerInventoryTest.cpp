/*
 * Checks the inventory's money and item counts: buying, selling, gifts, uses, and what owning an
 * item switches on elsewhere. The two matrices set the cash, the count of one item and the
 * InfiniteCredits row, make one call, and compare its answer with the cash, counts and sounds it
 * left. Rows are changed in place, so the table carries over from case to case and has to be set
 * again. Buying and selling work without Start; the tests of starting stock, ability buttons and
 * the teleporter prepare their state first and then run it.
 */
#include "mine/MoneyMulitplier.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "player/PriceSheet.h"

#include "player/PlayerTestWorld.h"

#include <map>
#include <set>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using Sounds = std::vector<std::string>;

// Adds nothing to PlayerWorld; the separate name gives these tests a suite of their own.
class PlayerInventoryTest : public PlayerWorld {};

TEST_F(PlayerInventoryTest, TheItemTableStartsAsANewSlotHasIt) {
    // A table of the wrong size ends the test here, before rows are read from it.
    ASSERT_EQ(inventory->inventory.size(), 37u);
    EXPECT_EQ(inventory->cash, 100);
    const InventoryItem& ladder = inventory->Row(E::Ladder);
    EXPECT_EQ(ladder.nameString, "LADDER");
    EXPECT_EQ(ladder.num, 10);
    EXPECT_EQ(ladder.saveString, "NumLadders");
    EXPECT_EQ(inventory->Row(E::Support).num, 5);
    EXPECT_EQ(inventory->Row(E::Bridge).num, 3);
    EXPECT_EQ(inventory->Row(E::_NUM_EQUIPMENT_ITEMS).num, 1);
    EXPECT_EQ(inventory->Row(E::ArtifactRadar).itemType, ItemType_Enum::Equipment);
    EXPECT_EQ(inventory->Row(E::FloppyDisk).itemType, ItemType_Enum::OneTimeBuy);
    EXPECT_EQ(inventory->Row(E::InfiniteCredits).saveString, "OwnInfiniteCredits");
    // The table's prices are the price sheet's.
    const std::map<E, int32_t> sheet = {
        {E::Ladder, PriceSheet::Ladder}, {E::Elevator, PriceSheet::Elevator}, {E::Saw, PriceSheet::Saw},
        {E::Teleporter, PriceSheet::Teleporter}, {E::Store, PriceSheet::Store},
        {E::ArtifactRadar, PriceSheet::ArtifactRadar}, {E::MiningLaser, PriceSheet::MiningLaser},
        {E::MiningLaserCharge, PriceSheet::MiningLaserCharge}, {E::JetPack, PriceSheet::JetPack}};
    for (auto [item, price] : sheet) EXPECT_EQ(inventory->Row(item).price, price) << InventoryItem_EnumName(item);
}

TEST_F(PlayerInventoryTest, BuyMatrix) {
    struct Case {
        const char* what;
        E item;
        int32_t cash;
        int32_t heldBefore;
        bool infiniteCredits;
        bool playSound;
        bool bought;
        int32_t cashAfter;
        // For a saw this counts uses, not saws: one purchase adds 5, so 3 held become 8.
        int32_t heldAfter;
        // With infinite credits the cash stays at 0, yet the price of 10000 still counts as spent.
        int32_t spent;
        Sounds sounds;
        bool window;
    };
    // Cash equal to the price is enough: 500 of 500 leaves 0. When cash is short the credits
    // window opens whether or not a sound was asked for; playSound governs the Negative before it.
    // An owned one-time item is refused even with 50000 in hand, and the window opens for it only
    // if cash is short as well.
    const std::vector<Case> cases = {
        {"a ladder", E::Ladder, 100, 10, false, true, true, 90, 11, 10, {"StoreBuy"}, false},
        {"the exact price", E::Dynamite, 500, 0, false, true, true, 0, 1, 500, {"StoreBuy"}, false},
        {"cash short", E::Ladder, 9, 10, false, true, false, 9, 10, 0, {"Negative", "PopUp"}, true},
        {"cash short, no sound asked", E::Ladder, 9, 10, false, false, false, 9, 10, 0, {"PopUp"}, true},
        {"a one-time item again", E::JetPack, 50000, 1, false, true, false, 50000, 1, 0, {"Negative"}, false},
        {"a one-time item again, cash short", E::JetPack, 0, 1, false, true, false, 0, 1, 0, {"Negative", "PopUp"},
         true},
        {"infinite credits", E::Teleporter, 0, 0, true, true, true, 0, 1, 10000, {"StoreBuy"}, false},
        {"a saw brings five uses", E::Saw, 600, 0, false, true, true, 100, 5, 500, {"StoreBuy"}, false},
        {"a second saw", E::Saw, 500, 3, false, false, true, 0, 8, 500, {}, false},
        {"a stackable radar twice", E::ArtifactRadar, 75000, 1, false, true, true, 0, 2, 75000, {"StoreBuy"}, false},
    };
    for (const Case& c : cases) {
        inventory->cash = c.cash;
        inventory->Row(c.item).num = c.heldBefore;
        // Written for each case, so that the infinite credits of one row do not pay for the saws
        // after it.
        inventory->Row(E::InfiniteCredits).num = c.infiniteCredits ? 1 : 0;
        player->playerStats.totalCashSpent = 0;
        Forget();
        EXPECT_EQ(inventory->Buy(c.item, c.playSound), c.bought) << c.what;
        EXPECT_EQ(inventory->cash, c.cashAfter) << c.what;
        EXPECT_EQ(inventory->Row(c.item).num, c.heldAfter) << c.what;
        EXPECT_EQ(player->playerStats.totalCashSpent, c.spent) << c.what;
        EXPECT_EQ(Played(), c.sounds) << c.what;
        EXPECT_EQ(CreditsWindowOpen(), c.window) << c.what;
    }
}

TEST_F(PlayerInventoryTest, SellMatrix) {
    struct Case {
        const char* what;
        E item;
        int32_t price;
        int32_t heldBefore;
        bool infiniteCredits;
        bool sold;
        int32_t cashAfter;
        int32_t heldAfter;
        Sounds sounds;
    };
    // Half the price is paid, in whole numbers: 15 / 2 gives 7, so 100 becomes 107. A saw is sold
    // as five uses: 6 become 1 and 250 is paid. With four uses the refusal is silent, unlike that
    // of an item not held or a one-time item. With infinite credits the item still goes, but cash
    // stays at 100.
    const std::vector<Case> cases = {
        {"a ladder pays half", E::Ladder, 10, 10, false, true, 105, 9, {"StoreSell"}},
        {"a helmet spike", E::HelmetSpike, 700, 1, false, true, 450, 0, {"StoreSell"}},
        {"an odd price rounds down", E::Support, 15, 1, false, true, 107, 0, {"StoreSell"}},
        {"none held", E::Dynamite, 500, 0, false, false, 100, 0, {"Negative"}},
        {"a one-time item", E::JetPack, 20000, 1, false, false, 100, 1, {"Negative"}},
        {"a whole saw of six uses", E::Saw, 500, 6, false, true, 350, 1, {"StoreSell"}},
        {"a saw of four uses, silently", E::Saw, 500, 4, false, false, 100, 4, {}},
        {"infinite credits pay nothing", E::O2Refill, 1000, 2, true, true, 100, 1, {"StoreSell"}},
    };
    for (const Case& c : cases) {
        inventory->cash = 100;
        // The price is written into the row, so these results do not depend on the price sheet.
        inventory->Row(c.item).price = c.price;
        inventory->Row(c.item).num = c.heldBefore;
        inventory->Row(E::InfiniteCredits).num = c.infiniteCredits ? 1 : 0;
        Forget();
        EXPECT_EQ(inventory->Sell(c.item, true), c.sold) << c.what;
        EXPECT_EQ(inventory->cash, c.cashAfter) << c.what;
        EXPECT_EQ(inventory->Row(c.item).num, c.heldAfter) << c.what;
        EXPECT_EQ(Played(), c.sounds) << c.what;
    }
}

TEST_F(PlayerInventoryTest, TheSawCountsUsesAndShowsWholeSaws) {
    // Saws are rounded up for display, so a started one still counts: 5 uses show 1, 6 show 2 and
    // 11 show 3. Selling needs five uses, so with 4 a saw is shown that cannot be sold.
    const std::vector<std::tuple<int32_t, int32_t, bool>> table = {
        {0, 0, false}, {1, 1, false}, {4, 1, false}, {5, 1, true}, {6, 2, true}, {10, 2, true}, {11, 3, true}};
    for (auto [uses, shown, sellable] : table) {
        inventory->Row(E::Saw).num = uses;
        EXPECT_EQ(inventory->GetItemCount(E::Saw), shown) << uses;
        EXPECT_EQ(inventory->CanSellItem(E::Saw), sellable) << uses;
    }
    inventory->Row(E::Ladder).num = 0;
    EXPECT_FALSE(inventory->CanSellItem(E::Ladder));
    inventory->Row(E::Ladder).num = 1;
    EXPECT_TRUE(inventory->CanSellItem(E::Ladder));
    EXPECT_EQ(inventory->GetItemCount(E::Ladder), 1);
}

TEST_F(PlayerInventoryTest, PurchasesSwitchOnWhatTheyBring) {
    GameObject* badge = GameObject::Create("MultiplierText");
    MoneyMulitplier* multiplier = nullptr;
    {
        BuildScope build;
        multiplier = GameObject::Create("Multiplier")->AddComponent<MoneyMulitplier>();
        multiplier->multiplierText = badge->AddComponent<Text>();
    }
    Start();
    // With nothing owned the start hides badge and spike, so a purchase must be what shows them
    // later.
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(player->helmetSpikeGO->activeSelf());
    // Cash is 100, so dearer purchases below would be refused without this.
    inventory->Row(E::InfiniteCredits).num = 1;

    inventory->Buy(E::HelmetSpike, true);
    EXPECT_TRUE(player->helmetSpikeGO->activeSelf());
    inventory->Buy(E::StonePickaxe, true);
    EXPECT_TRUE(player->pickaxeRightUpgrade[1]->activeSelf());
    EXPECT_FALSE(player->pickaxeRightUpgrade[0]->activeSelf());
    // The new pickaxe takes the place of the stone one in both hands and on the back: of the three
    // looks just index 2 stays on.
    inventory->Buy(E::ZirconiaPickaxe, true);
    for (auto* looks : {&player->pickaxeLeftUpgrade, &player->pickaxeRightUpgrade, &player->pickaxeBackUpgrade})
        EXPECT_EQ(std::vector<bool>({(*looks)[0]->activeSelf(), (*looks)[1]->activeSelf(), (*looks)[2]->activeSelf()}),
                  std::vector<bool>({false, false, true}));
    inventory->Buy(E::DoubleJump, true);
    EXPECT_TRUE(controller->jump.canDoubleJump);
    inventory->Buy(E::CreditDoubler, true);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(multiplier->multiplierText->text, "2");
    inventory->Buy(E::GodMode, true);
    EXPECT_TRUE(player->godModeActive);
    inventory->Buy(E::InfiniteFuel, true);
    EXPECT_TRUE(player->infFuelActive);
    // The whole list is compared, so the purchases before these two must not have put up a text.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"GOD MODE ON", "INFINITE FUEL ON"}));
    // The buttons of jump, jetpack and laser appear when the shop closes, not at the purchase.
    inventory->Buy(E::Jump, true);
    EXPECT_FALSE(player->JumpButton->visible());

    inventory->Sell(E::HelmetSpike, true);
    EXPECT_FALSE(player->helmetSpikeGO->activeSelf());
}

TEST_F(PlayerInventoryTest, CreditsComeWithSoundAndTextAndGoOnlyWhenTheyCover) {
    inventory->AddCredits(250);
    EXPECT_EQ(inventory->cash, 350);
    EXPECT_EQ(Played(), Sounds{"StoreSell"});
    EXPECT_EQ(Texts(), std::vector<std::string>{"+ $250"});
    // One credit more than the 350 held is refused and takes nothing; the removal of exactly 350
    // right after depends on that.
    EXPECT_FALSE(inventory->RemoveCredits(351));
    EXPECT_TRUE(inventory->RemoveCredits(350));
    EXPECT_EQ(inventory->cash, 0);
    inventory->cash = 1000;
    inventory->Row(E::InfiniteCredits).num = 1;
    // With infinite credits the answer is false although 1000 would cover 10, so a caller cannot
    // read false as a lack of money.
    EXPECT_FALSE(inventory->RemoveCredits(10));
    EXPECT_EQ(inventory->cash, 1000);
    // Credits stop at the top instead of wrapping into debt.
    inventory->cash = INT32_MAX - 10;
    // The plain sum would pass the largest value by 90. Infinite credits are still on from above,
    // and they do not keep credits from being added.
    inventory->AddCredits(100);
    EXPECT_EQ(inventory->cash, INT32_MAX);
}

TEST_F(PlayerInventoryTest, GiftsAndUses) {
    LogCapture log;
    inventory->Row(E::HelmetSpike).num = 0;
    // A gift has to switch on the spike as a purchase does, or the item would be owned but not
    // seen.
    inventory->AddItem(E::HelmetSpike);
    EXPECT_TRUE(log.Contains("Reclaimed HelmetSpike, 1 Remaining."));
    EXPECT_TRUE(player->helmetSpikeGO->activeSelf());
    inventory->AddItemWithCount(E::Dynamite, 4);
    inventory->SubtractItem(E::Dynamite);
    EXPECT_EQ(inventory->Row(E::Dynamite).num, 3);
    EXPECT_TRUE(log.Contains("Used Dynamite, 3 Remaining."));
}

TEST_F(PlayerInventoryTest, RandomGiftsAreOneToThreeOfTheFirstFifteenItems) {
    std::set<int32_t> items, counts;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        // A fixed seed for each round makes the run repeatable. If the draws fall evenly, 600
        // rounds over 15 items give about 40 apiece, enough for each item to turn up.
        Random::InitState(seed);
        std::vector<int32_t> before;
        for (const InventoryItem& row : inventory->inventory) before.push_back(row.num);
        // The upper bound is left out: 1 and 4 give 1, 2 or 3.
        inventory->AddRandomItem(1, 4);
        int changed = 0;
        // The chosen row is found by comparing with the counts copied before the call.
        for (size_t i = 0; i < before.size(); ++i) {
            int32_t added = inventory->inventory[i].num - before[i];
            if (added == 0) continue;
            ++changed;
            items.insert(static_cast<int32_t>(i));
            counts.insert(added);
            EXPECT_EQ(Texts().back(), "+" + std::to_string(added) + " " + inventory->inventory[i].nameString);
        }
        EXPECT_EQ(changed, 1) << "seed " << seed;
    }
    EXPECT_EQ(items.size(), 15u);
    // Fifteen different indices with 14 as the highest can only be 0 to 14, so no later row was
    // given.
    EXPECT_EQ(*items.rbegin(), 14);
    EXPECT_EQ(counts, (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(sounds().Count("PickupOre"), 600);
}

TEST_F(PlayerInventoryTest, TheTutorialStartsWithItsStockAndOwnedAbilitiesComeBack) {
    levels->tutorialLevel = true;
    // The tutorial replaces the cash, so 5 becomes 100, and brings ladders, supports and bridges
    // from 10, 5 and 3 to 10 each.
    inventory->cash = 5;
    inventory->Row(E::Jump).num = 1;
    inventory->Row(E::JetPack).num = 1;
    inventory->Row(E::MiningLaser).num = 1;
    Start();
    EXPECT_EQ(inventory->cash, 100);
    for (E item : {E::Ladder, E::Support, E::Bridge}) EXPECT_EQ(inventory->Row(item).num, 10);
    for (TouchButton* button : {player->JumpButton.get(), player->JetpackButton.get(), player->MiningLaserButton.get()})
        EXPECT_TRUE(button->activated() && button->visible());
}

TEST_F(PlayerInventoryTest, AnOpenMessageKeepsTheAbilityButtonsBack) {
    // Set before Start, since the start decides on the buttons. The owned Jump would otherwise
    // show its button, as in the test above.
    popUp->popupShowing = true;
    inventory->Row(E::Jump).num = 1;
    Start();
    EXPECT_FALSE(player->JumpButton->visible());
}

TEST_F(PlayerInventoryTest, TheSurfaceTeleporterStandsFourCellsTowardsTheWiderSide) {
    auto* tiles = GameObject::Create("Tile Systems")->AddComponent<TileSystemManager>();
    auto* layer = GameObject::Create("Mine Tile System")->AddComponent<TileSystem>();
    layer->CreateSystem(1, 1, 1, 20, 30, 30, 30);
    tiles->MineTileSystem = layer;
    inventory->surfaceTeleporter = GameObject::Create("SurfaceTeleporter");
    // From columns 15 and 20 the pad stands four columns to the right, from 14 four to the left,
    // so the side changes between 14 and 15, the middle of the 30 columns. The row stays 3.
    for (auto [respawnColumn, padColumn] : std::vector<std::pair<int32_t, int32_t>>{{15, 19}, {20, 24}, {14, 10}}) {
        mine->respawnPoint = TileIndex(3, respawnColumn);
        // Start places the pad from the respawn point, so the point is set first and Start is run
        // again for each column.
        inventory->Start();
        EXPECT_EQ(inventory->surfaceTeleporter->transform()->position(), layer->WorldPositionFromTileIndex(3, padColumn))
            << respawnColumn;
    }
}

}  // namespace
}  // namespace lodestar
