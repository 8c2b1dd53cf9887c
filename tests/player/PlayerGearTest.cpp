/*
 * Checks the miner's upgradeable gear: tank, bag and lamp sizes per level, what oxygen and fuel
 * cost, how held refills step in, and how ore is stored, sold and dropped. Tests write amounts and
 * flags straight into the components and call one method at a time without stepping the engine, so
 * effects are expected by the time the call returns. The oxygen and fuel tests also watch shared
 * state on the player, inventory, health and controller. What is saved or set before Start() acts
 * as the loaded game; what is set after it overrides that.
 */
#include "game/SaveKeys.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

#include "player/PlayerTestWorld.h"

#include <cmath>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using Sounds = std::vector<std::string>;

class PlayerGearTest : public PlayerWorld {
protected:
    // Gives the oxygen component a bar to colour, which BarColor() reads back.
    PlayerGearTest() { o2->O2Bar = GameObject::Create("O2Bar")->AddComponent<Image>(); }
    // Converting to whole bytes lets the expected colours be compared exactly instead of as
    // floats.
    Color32 BarColor() const { return Color32(o2->O2Bar->color); }
};

// The ends fit an even step over ten levels: the backpack goes from 10 to 55 by 5, oxygen from 150
// to 825 by 75, fuel from 100 to 550 by 50, the flashlight from 1 to 5.5 by 0.5, precision from 1
// to 1.9 by 0.1 and strength from 1 to 10 by 1.
TEST_F(PlayerGearTest, SizesAtTheFirstAndTheLastLevel) {
    Start();
    EXPECT_EQ(backpack->currBackpackSize, 10);
    EXPECT_EQ(o2->currO2TankSize, 150.0f);
    EXPECT_EQ(fuel->currFuelTankSize, 100.0f);
    EXPECT_EQ(flashlight->currFlashlightSize, 1.0f);
    EXPECT_EQ(flashlight->flashlight->range, Vector2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(precision->currPrecisionMultiplier, 1.0f);
    EXPECT_EQ(strength->currStrength, 1);

    backpack->SetBackpackUpgradeLevel(BackpackLevel_ENUM::_MaxLevel);
    o2->SetO2TankUpgradeLevel(O2TankLevel_ENUM::_MaxLevel);
    fuel->SetFuelTankUpgradeLevel(FuelTankLevel_ENUM::_MaxLevel);
    flashlight->SetFlashlightUpgradeLevel(FlashlightLevel_ENUM::_MaxLevel);
    precision->SetPrecisionUpgradeLevel(PrecisionLevel_ENUM::_MaxLevel);
    strength->SetStrengthUpgradeLevel(StrengthLevel_ENUM::_MaxLevel);
    EXPECT_EQ(backpack->currBackpackSize, 55);
    EXPECT_EQ(o2->currO2TankSize, 825.0f);
    // Setting the level also fills the tank to its new size; the fuel tank below does the same.
    EXPECT_EQ(o2->O2Remaining, 825.0f);
    EXPECT_EQ(fuel->currFuelTankSize, 550.0f);
    EXPECT_EQ(fuel->fuelRemaining, 550.0f);
    EXPECT_EQ(flashlight->currFlashlightSize, 5.5f);
    EXPECT_EQ(flashlight->flashlight->range, Vector2(5.5f, 5.5f));
    EXPECT_FLOAT_EQ(precision->currPrecisionMultiplier, 1.9f);
    EXPECT_EQ(strength->currStrength, 10);
}

TEST_F(PlayerGearTest, EachTrackUpgradesNineTimesThenRefuses) {
    // Puts the six upgrade and query pairs under one shape, so that a single loop can walk every
    // track.
    struct Track {
        const char* name;
        std::function<bool()> upgrade;
        std::function<bool()> canUpgrade;
    };
    const std::vector<Track> tracks = {
        {"Backpack", [&] { return backpack->UpgradeBackpack(); }, [&] { return backpack->CanUpgradeBackpack(); }},
        {"O2 Tank", [&] { return o2->UpgradeO2Tank(); }, [&] { return o2->CanUpgradeO2Tank(); }},
        {"Fuel Tank", [&] { return fuel->UpgradeFuelTank(); }, [&] { return fuel->CanUpgradeFuelTank(); }},
        {"Flashlight", [&] { return flashlight->UpgradeFlashlight(); }, [&] { return flashlight->CanUpgradeFlashlight(); }},
        {"Precision", [&] { return precision->UpgradePrecision(); }, [&] { return precision->CanUpgradePrecision(); }},
        {"Strength", [&] { return strength->UpgradeStrength(); }, [&] { return strength->CanUpgradeStrength(); }},
    };
    for (const Track& track : tracks) {
        // A fresh capture per track keeps one track's messages from satisfying the checks of
        // another.
        LogCapture log;
        // Eight upgrades lead from Level1 to Level9. The ninth, after the loop, reaches _MaxLevel
        // and is named so in the log, and the tenth must be refused.
        for (int n = 2; n <= 9; ++n) {
            EXPECT_TRUE(track.upgrade()) << track.name;
            EXPECT_TRUE(log.Contains(std::string("Upgraded ") + track.name + " to Level" + std::to_string(n)));
        }
        EXPECT_TRUE(track.canUpgrade()) << track.name;
        EXPECT_TRUE(track.upgrade()) << track.name;
        EXPECT_TRUE(log.Contains(std::string("Upgraded ") + track.name + " to _MaxLevel"));
        EXPECT_FALSE(track.canUpgrade()) << track.name;
        EXPECT_FALSE(track.upgrade()) << track.name;
        EXPECT_TRUE(log.Contains(std::string("Cannot Upgrade ") + track.name));
    }
    // The refused upgrade must not have pushed the value past its maximum.
    EXPECT_EQ(strength->currStrength, 10);
}

TEST_F(PlayerGearTest, O2SequenceExactlyEmptyIsAliveTheNextCostKills) {
    Start();
    // Exactly what one mining hit and one jump cost together, so the tank lands on zero without
    // falling short.
    o2->O2Remaining = 2.5f;
    o2->DecrementO2Mine();
    o2->DecrementO2Jump();
    EXPECT_EQ(o2->O2Remaining, 0.0f);
    EXPECT_EQ(health->Health(), health->MaxHealth());
    EXPECT_EQ(player->playerStats.totalO2Deaths, 0);

    LogCapture log;
    Forget();
    // A move costs 0.05, which an empty tank can't pay: the amount stays at zero instead of going
    // negative, and the player dies.
    o2->DecrementO2Move();
    EXPECT_EQ(o2->O2Remaining, 0.0f);
    EXPECT_EQ(health->Health(), 0);
    EXPECT_EQ(player->playerStats.totalO2Deaths, 1);
    EXPECT_EQ(Played(), Sounds{"SuicideDeath"});
    EXPECT_TRUE(log.Contains("Player killed by O2 Depleted!"));

    // Dead, the tank stays empty and nothing more is counted.
    player->playerDead = true;
    // Clearing the sounds here makes the empty list below speak for the second call alone.
    Forget();
    o2->DecrementO2Move();
    EXPECT_EQ(o2->O2Remaining, 0.0f);
    EXPECT_EQ(player->playerStats.totalO2Deaths, 1);
    EXPECT_EQ(Played(), Sounds{});
}

// Either flag alone must stop the loss, so they are tried one after the other. The last move, with
// both off, takes 0.05 and shows that the freeze ends with the flags.
TEST_F(PlayerGearTest, GodModeAndTheEnergyDrinkFreezeTheO2) {
    Start();
    o2->O2Remaining = 1.0f;
    player->godModeActive = true;
    for (int i = 0; i < 10; ++i) o2->DecrementO2Jump();
    EXPECT_EQ(o2->O2Remaining, 1.0f);
    player->godModeActive = false;
    inventory->EnergyDrinkActive = true;
    for (int i = 0; i < 10; ++i) o2->DecrementO2Jump();
    EXPECT_EQ(o2->O2Remaining, 1.0f);
    inventory->EnergyDrinkActive = false;
    o2->DecrementO2Move();
    EXPECT_FLOAT_EQ(o2->O2Remaining, 0.95f);
}

TEST_F(PlayerGearTest, AHeldO2RefillIsUsedInsteadOfDying) {
    Start();
    // The count is written straight into the inventory row, without going through AddItem.
    inventory->Row(E::O2Refill).num = 1;
    o2->O2Remaining = 0.0f;
    // Set as if the low oxygen warning had been shown, to prove that the emergency refill re-arms
    // it.
    o2->shownPopup25 = true;
    LogCapture log;
    Forget();
    o2->DecrementO2Move();
    EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
    EXPECT_FALSE(o2->shownPopup25);
    EXPECT_EQ(inventory->Row(E::O2Refill).num, 0);
    EXPECT_EQ(player->playerStats.o2RefillUsed, 1);
    EXPECT_EQ(player->playerStats.totalO2Deaths, 0);
    EXPECT_EQ(health->Health(), health->MaxHealth());
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma in the braces. The list is exact, so the number of times the sound plays counts as
    // well.
    EXPECT_EQ(Played(), (Sounds{"O2Refill", "O2Refill"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"O2 REFILLED"});
    EXPECT_TRUE(log.Contains("Used Emergency O2 Refill!"));
    EXPECT_TRUE(log.Contains("Used O2Refill, 0 Remaining."));
}

// A move costs 0.5, so two of them empty a tank of 1. Fuel counts as gone at exactly zero, while
// oxygen at exactly zero still leaves the player alive; running dry cuts the jetpack and does no
// harm to health.
TEST_F(PlayerGearTest, FuelSequenceExactlyEmptyIsEmptyAndCutsTheJetpack) {
    Start();
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
    fuel->fuelRemaining = 1.0f;
    fuel->DecrementFuelMove();
    EXPECT_EQ(fuel->fuelRemaining, 0.5f);
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
    LogCapture log;
    fuel->DecrementFuelMove();
    EXPECT_EQ(fuel->fuelRemaining, 0.0f);
    EXPECT_FALSE(controller->jetpack.jetpackEnabled);
    EXPECT_TRUE(log.Contains("Player jetpack fuel depleted!"));
    EXPECT_EQ(health->Health(), health->MaxHealth());

    // A refill plays its sound only when there is something to fill, and always re-enables the jetpack.
    Forget();
    fuel->RefillFuelTank();
    EXPECT_EQ(fuel->fuelRemaining, 100.0f);
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
    // Switched off by hand while the tank is full, to show that a refill with nothing to add still
    // turns the jetpack on.
    controller->jetpack.jetpackEnabled = false;
    fuel->RefillFuelTank();
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
    // Two refills, one sound: the second found the tank full.
    EXPECT_EQ(Played(), Sounds{"FuelRefill"});

    player->infFuelActive = true;
    // With infinite fuel even a large cost leaves the amount alone.
    fuel->DecrementFuel(60.0f);
    EXPECT_EQ(fuel->fuelRemaining, 100.0f);
}

TEST_F(PlayerGearTest, AHeldFuelRefillIsUsedWhenTheTankRunsDry) {
    Start();
    inventory->Row(E::FuelRefill).num = 2;
    // Less than the 0.5 a move costs, so the tank runs short and one of the two held refills is
    // used. The tank ends at its full 100, with nothing of the move's cost taken off.
    fuel->fuelRemaining = 0.25f;
    Forget();
    fuel->DecrementFuelMove();
    EXPECT_EQ(fuel->fuelRemaining, 100.0f);
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
    EXPECT_EQ(inventory->Row(E::FuelRefill).num, 1);
    EXPECT_EQ(player->playerStats.fuelRefillUsed, 1);
    EXPECT_EQ(Played(), (Sounds{"FuelRefill", "FuelRefill", "FuelRefill"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"FUEL REFILLED"});
}

TEST_F(PlayerGearTest, FuelUpgradesFillTheTankAndOnlyTheUpgradeSwitchesTheJetpackOn) {
    Start();
    controller->jetpack.jetpackEnabled = false;
    fuel->fuelRemaining = 3.0f;
    // Level3 holds 100 + 2 * 50 = 200. Setting a level fills the tank but leaves the jetpack as it
    // was.
    fuel->SetFuelTankUpgradeLevel(FuelTankLevel_ENUM::Level3);
    EXPECT_EQ(fuel->fuelRemaining, 200.0f);
    EXPECT_FALSE(controller->jetpack.jetpackEnabled);
    // Drained again so that the fill done by the upgrade to Level4, 250, can be seen.
    fuel->fuelRemaining = 3.0f;
    fuel->UpgradeFuelTank();
    EXPECT_EQ(fuel->fuelRemaining, 250.0f);
    EXPECT_TRUE(controller->jetpack.jetpackEnabled);
}

TEST_F(PlayerGearTest, TheO2BarRunsRedYellowGreenBlueAndWarnsOnceAtAQuarter) {
    Start();
    struct Point {
        float share;
        Color32 color;
    };
    // Colours are blended evenly between breakpoints at nought, a third, two thirds and full. Half
    // a tank lies midway between the second and third: red (230 + 75) / 2 = 152.5 rounds to 153,
    // green is 205 and blue is 95.
    const std::vector<Point> ramp = {
        {0.0f, {255, 0, 0, 255}},       {0.3333f, {230, 230, 100, 255}}, {0.5f, {153, 205, 95, 255}},
        {0.6666f, {75, 180, 90, 255}},  {1.0f, {155, 225, 255, 255}},
    };
    for (const Point& p : ramp) {
        o2->O2Remaining = p.share * o2->currO2TankSize;
        o2->SetO2BarColor();
        EXPECT_EQ(BarColor(), p.color) << p.share;
    }
    // Just below each breakpoint the colour is all but the next one.
    o2->O2Remaining = 0.3332f * o2->currO2TankSize;
    o2->SetO2BarColor();
    EXPECT_NEAR(BarColor().g, 230, 1);
    // Just past the upper breakpoint the blend towards blue has barely begun, so the blue channel
    // is still about 90.
    o2->O2Remaining = 0.6667f * o2->currO2TankSize;
    o2->SetO2BarColor();
    EXPECT_NEAR(BarColor().b, 90, 1);

    // The ramp's empty tank warned once already; a refill re-arms the warning.
    EXPECT_EQ(Texts(), std::vector<std::string>{"25% O2 REMAINING!!!"});
    o2->RefillO2Tank();
    // A quarter of the 150 tank is 37.5, so 40 is silent, 37 warns, and 30 and 10 add nothing.
    // With the ramp's warning that makes two texts.
    for (float remaining : {40.0f, 37.0f, 30.0f, 10.0f}) {
        o2->O2Remaining = remaining;
        o2->SetO2BarColor();
    }
    EXPECT_EQ(Texts().size(), 2u);
    o2->O2Remaining = 5.0f;
    // Spending oxygen must not repeat the warning either.
    o2->DecrementO2Move();
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(PlayerGearTest, PrecisionSucceedsOnDrawsUpToItsLevel) {
    // Level n (the enumeration value) succeeds n times in 9: never at 0, always at 9.
    struct Case {
        // `least` and `most` bound the successes over 900 seeds. Level4 has the value 3, so about
        // 900 * 3 / 9 = 300 are expected, with 60 of leeway either way; the two end levels allow
        // none.
        PrecisionLevel_ENUM level;
        int least, most;
    };
    for (const Case& c : std::vector<Case>{{PrecisionLevel_ENUM::Level1, 0, 0},
                                           {PrecisionLevel_ENUM::Level4, 240, 360},
                                           {PrecisionLevel_ENUM::_MaxLevel, 900, 900}}) {
        precision->SetPrecisionUpgradeLevel(c.level);
        int successes = 0;
        for (uint32_t seed = 1; seed <= 900; ++seed) {
            Random::InitState(seed);
            int draw = Random::Range(1, 10);
            // Seeding again with the same value makes the roll see the number just drawn, so its
            // result can be predicted: at value 3, draws 1 to 3 succeed and 4 to 9 fail.
            Random::InitState(seed);
            bool rolled = precision->RollPrecisionDice();
            EXPECT_EQ(rolled, static_cast<int>(c.level) >= draw) << "draw " << draw;
            successes += rolled;
        }
        EXPECT_GE(successes, c.least);
        EXPECT_LE(successes, c.most);
    }
}

TEST_F(PlayerGearTest, TheTanksStartFromTheLevelFileOutsideTheTutorial) {
    // The amounts have to be saved before Start(), which is when the tanks read them.
    SaveKeys::playerO2Level.Save(42.0f);
    SaveKeys::playerFuelLevel.Save(7.0f);
    // Setting Level3 fills the tank to 150 + 2 * 75 = 300; the saved 42 then replaces the amount
    // but not the size.
    o2->SetO2TankUpgradeLevel(O2TankLevel_ENUM::Level3);
    Start();
    EXPECT_EQ(o2->currO2TankSize, 300.0f);
    EXPECT_EQ(o2->O2Remaining, 42.0f);
    EXPECT_EQ(fuel->fuelRemaining, 7.0f);
}

TEST_F(PlayerGearTest, TheTutorialReadsNoSavedTankAmounts) {
    SaveKeys::playerO2Level.Save(42.0f);
    SaveKeys::playerFuelLevel.Save(7.0f);
    // Must be set before Start(), or the saved amounts would be loaded.
    levels->tutorialLevel = true;
    Start();
    // Full tanks of the tutorial's own gear.
    EXPECT_EQ(o2->O2Remaining, 450.0f);
    // By the even steps per level, 300 fuel and the 450 oxygen above are both full tanks of the
    // fifth level.
    EXPECT_EQ(fuel->fuelRemaining, 300.0f);
}

TEST_F(PlayerGearTest, TheBackpackTakesOreUpToItsSize) {
    Start();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(backpack->AddToBackpack(TileOre_ENUM::Iron, false, false, {}));
    // The tenth item fills the bag. Its first flag is true, and it alone leaves a pickup text; the
    // nine irons passed false.
    EXPECT_TRUE(backpack->AddToBackpack(TileOre_ENUM::Bones, true, false, {}));
    Forget();
    // A full bag refuses with no sound and no text, even with that flag set. "+1 BONE" is still
    // listed because Forget() leaves the texts alone.
    EXPECT_FALSE(backpack->AddToBackpack(TileOre_ENUM::Diamond, true, false, {}));
    EXPECT_EQ(backpack->backpackList.size(), 10u);
    EXPECT_EQ(Played(), Sounds{});
    EXPECT_EQ(Texts(), std::vector<std::string>{"+1 BONE"});
    // Nine irons at 15 and one bone at 200 make 335, and selling empties the bag.
    EXPECT_EQ(backpack->SellBackpack(), 9 * 15 + 200);
    EXPECT_TRUE(backpack->backpackList.empty());

    backpack->SetBackpackUpgradeLevel(BackpackLevel_ENUM::_MaxLevel);
    // Maps take up room like ore but sell for nothing.
    for (int i = 0; i < 55; ++i) EXPECT_TRUE(backpack->AddToBackpack(TileOre_ENUM::Map, false, false, {}));
    EXPECT_FALSE(backpack->AddToBackpack(TileOre_ENUM::Map, false, false, {}));
    EXPECT_EQ(backpack->SellBackpack(), 0);
}

TEST_F(PlayerGearTest, AnArtifactLeavesTheBuriedListUnlessItComesFromADroppedBag) {
    Start();
    Vector3 first(1.5f, -2.5f, 0.0f), second(4.5f, -9.5f, 0.0f);
    mine->artifactLocationList = {first, second};
    backpack->AddToBackpack(TileOre_ENUM::Artifact, true, false, first);
    EXPECT_EQ(mine->artifactLocationList, std::vector<Vector3>{second});
    // The third argument marks ore from a dropped bag. Such an artifact had already left the
    // buried list when first dug up, so the list stays untouched, though the artifact is stored
    // and sold like the first.
    backpack->AddToBackpack(TileOre_ENUM::Artifact, false, true, second);
    EXPECT_EQ(mine->artifactLocationList, std::vector<Vector3>{second});
    EXPECT_EQ(backpack->SellBackpack(), 2000);
}

TEST_F(PlayerGearTest, ADroppedBackpackCarriesTheOreToThePlayersCell) {
    auto* tiles = GameObject::Create("Tile Systems")->AddComponent<TileSystemManager>();
    tiles->MineTileSystem = GameObject::Create("Mine Tile System")->AddComponent<TileSystem>();
    // The drop places the bag by the mine's grid, so the grid has to be there first.
    tiles->MineTileSystem->CreateSystem(1, 1, 1, 20, 20, 30, 30);
    Start();
    character->transform()->SetPosition(Vector3(6.3f, -4.9f, 0.0f));
    // Dropping an empty bag leaves nothing in the mine and the player's own backpack stays
    // visible.
    backpack->DropBackpack();
    EXPECT_TRUE(mine->droppedBackpackLocationList.empty());
    EXPECT_TRUE(player->backpackGO->activeSelf());

    backpack->backpackList = {TileOre_ENUM::Gold, TileOre_ENUM::Ruby};
    backpack->DropBackpack();
    ASSERT_EQ(mine->droppedBackpackLocationList.size(), 1u);
    GameObject* bag = mine->droppedBackpackLocationList[0];
    EXPECT_EQ(bag->GetComponent<DroppedBackpack>()->backpackList, backpack->backpackList);
    // The bag sits at the centre of the player's cell, not at the player's feet: (6.3, -4.9) lies
    // in the cell centred on (6.5, -4.5).
    EXPECT_EQ(bag->transform()->position(), Vector3(6.5f, -4.5f, 0.0f));
    EXPECT_FALSE(player->backpackGO->activeSelf());
    // Dropping copies the ore and leaves the player's list as it was, so emptying it is a separate
    // step.
    backpack->ClearBackpack();
    EXPECT_TRUE(backpack->backpackList.empty());
}

}  // namespace
}  // namespace lodestar
