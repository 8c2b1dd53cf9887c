/*
 * Buys levels on the six upgrade tracks and checks what a purchase does to cash, the spending
 * total, sounds, the credits window and the level. Level and SetLevel turn a track into the
 * component that holds its level, so the table test can treat the tracks alike. The other tests
 * cover the total price of one track, the refill that comes with a larger O2 tank, and a save and
 * load of the levels. A refused purchase must leave cash, total and level as they were.
 */
#include "player/PriceSheet.h"

#include "player/PlayerTestWorld.h"

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using U = UpgradeableItem_Enum;
using Sounds = std::vector<std::string>;

class PlayerUpgradesTest : public PlayerWorld {
protected:
    // The default branch reads the fuel tank, so _NUM_UPGRADES would silently give the fuel level;
    // UpgradeMatrix filters that value out before it calls here.
    int32_t Level(U track) const {
        switch (track) {
            case U::O2Tank: return static_cast<int32_t>(o2->currO2TankLevel);
            case U::Backpack: return static_cast<int32_t>(backpack->currBackpackLevel);
            case U::FlashLight: return static_cast<int32_t>(flashlight->currFlashlightLevel);
            case U::Precision: return static_cast<int32_t>(precision->currPrecisionLevel);
            case U::Strength: return static_cast<int32_t>(strength->currStrengthLevel);
            default: return static_cast<int32_t>(fuel->currFuelTankLevel);
        }
    }
    // Goes through each component's setter and not its level field. As in Level, a value outside
    // the named tracks would land on the fuel tank.
    void SetLevel(U track, int32_t level) {
        switch (track) {
            case U::O2Tank: o2->SetO2TankUpgradeLevel(static_cast<O2TankLevel_ENUM>(level)); break;
            case U::Backpack: backpack->SetBackpackUpgradeLevel(static_cast<BackpackLevel_ENUM>(level)); break;
            case U::FlashLight: flashlight->SetFlashlightUpgradeLevel(static_cast<FlashlightLevel_ENUM>(level)); break;
            case U::Precision: precision->SetPrecisionUpgradeLevel(static_cast<PrecisionLevel_ENUM>(level)); break;
            case U::Strength: strength->SetStrengthUpgradeLevel(static_cast<StrengthLevel_ENUM>(level)); break;
            default: fuel->SetFuelTankUpgradeLevel(static_cast<FuelTankLevel_ENUM>(level)); break;
        }
    }
};

// The rows share one player, so each one sets its own cash, items and total. A missing jetpack
// counts before missing cash: fuel with 0 cash plays Negative alone, without the pop-up and the
// credits window.
TEST_F(PlayerUpgradesTest, UpgradeMatrix) {
    struct Case {
        const char* what;
        U track;
        int32_t level;
        int32_t cash;
        bool jetPack;
        bool infiniteCredits;
        bool bought;
        int32_t cashAfter;
        // Not the same as the drop in cash: with infinite credits the level 4 precision row stays
        // at 0 cash, yet 16000 goes on the total.
        int32_t spent;
        Sounds sounds;
        bool window;
    };
    const std::vector<Case> cases = {
        {"the first O2 level", U::O2Tank, 0, 1000, false, false, true, 0, 1000, {"StoreBuy"}, false},
        {"the ninth backpack level", U::Backpack, 8, 150000, false, false, true, 50000, 100000, {"StoreBuy"}, false},
        {"a fifth strength level", U::Strength, 4, 20000, false, false, true, 4000, 16000, {"StoreBuy"}, false},
        {"cash short", U::FlashLight, 0, 999, false, false, false, 999, 0, {"Negative", "PopUp"}, true},
        {"at level 9", U::Precision, 9, 1000000, false, false, false, 1000000, 0, {"Negative"}, false},
        {"fuel without a jetpack", U::FuelTank, 0, 1000000, false, false, false, 1000000, 0, {"Negative"}, false},
        {"fuel without a jetpack, cash short", U::FuelTank, 0, 0, false, false, false, 0, 0, {"Negative"}, false},
        {"fuel with the jetpack", U::FuelTank, 2, 4000, true, false, true, 0, 4000, {"StoreBuy"}, false},
        {"infinite credits, free", U::Precision, 4, 0, false, true, true, 0, 16000, {"StoreBuy"}, false},
        {"infinite credits at level 9", U::O2Tank, 9, 0, false, true, false, 0, 0, {"Negative"}, false},
        {"not a track", U::_NUM_UPGRADES, 0, 1000000, true, false, false, 1000000, 0, {"Negative"}, false},
    };
    for (const Case& c : cases) {
        if (c.track != U::_NUM_UPGRADES) SetLevel(c.track, c.level);
        inventory->cash = c.cash;
        inventory->Row(E::JetPack).num = c.jetPack ? 1 : 0;
        inventory->Row(E::InfiniteCredits).num = c.infiniteCredits ? 1 : 0;
        player->playerStats.totalCashSpent = 0;
        // Comes after the setup and right before Buy, so the sounds compared below are those of
        // this row's purchase.
        Forget();
        EXPECT_EQ(upgrades->Buy(c.track), c.bought) << c.what;
        EXPECT_EQ(inventory->cash, c.cashAfter) << c.what;
        EXPECT_EQ(player->playerStats.totalCashSpent, c.spent) << c.what;
        EXPECT_EQ(Played(), c.sounds) << c.what;
        EXPECT_EQ(CreditsWindowOpen(), c.window) << c.what;
        if (c.track != U::_NUM_UPGRADES) {
            EXPECT_EQ(Level(c.track), c.level + (c.bought ? 1 : 0)) << c.what;
        }
    }
}

// The cash is the exact sum of the nine prices, so a refusal on the way or money left over means
// that the sum has changed.
TEST_F(PlayerUpgradesTest, ATrackFromLevel0To9Costs259000) {
    inventory->cash = 259000;
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(upgrades->Buy(U::Strength));
    EXPECT_EQ(inventory->cash, 0);
    EXPECT_EQ(strength->currStrength, 10);
    EXPECT_EQ(player->playerStats.totalCashSpent, 259000);
    // Ample cash again, so that the refusal comes from level 9 and not from an empty purse.
    inventory->cash = 1000000;
    EXPECT_FALSE(upgrades->Buy(U::Strength));
}

TEST_F(PlayerUpgradesTest, AnO2UpgradeFillsTheLargerTank) {
    // Nearly empty and with the pop-up flag set, so the refill and the cleared flag can both be
    // traced to the purchase.
    o2->O2Remaining = 3.0f;
    o2->shownPopup25 = true;
    inventory->cash = 1000;
    EXPECT_TRUE(upgrades->Buy(U::O2Tank));
    EXPECT_EQ(o2->currO2TankSize, 225.0f);
    EXPECT_EQ(o2->O2Remaining, 225.0f);
    EXPECT_FALSE(o2->shownPopup25);
}

TEST_F(PlayerUpgradesTest, LevelsLoadBackWithTheirDerivedValues) {
    // Six different levels, so a level loaded into the wrong track changes a value checked below.
    SetLevel(U::Backpack, 3);
    SetLevel(U::O2Tank, 2);
    SetLevel(U::FlashLight, 5);
    SetLevel(U::Precision, 7);
    SetLevel(U::Strength, 9);
    SetLevel(U::FuelTank, 1);
    upgrades->SaveUpgrades();
    // Without this the components would still hold the saved levels and the checks would pass even
    // if loading did nothing.
    for (U track : {U::O2Tank, U::Backpack, U::FlashLight, U::Precision, U::Strength, U::FuelTank}) SetLevel(track, 0);
    o2->O2Remaining = 1.0f;
    fuel->fuelRemaining = 1.0f;
    upgrades->LoadUpgrades();
    EXPECT_EQ(backpack->currBackpackSize, 25);
    EXPECT_EQ(o2->currO2TankSize, 300.0f);
    EXPECT_EQ(o2->O2Remaining, 300.0f);
    EXPECT_EQ(flashlight->flashlight->range, Vector2(3.5f, 3.5f));
    EXPECT_FLOAT_EQ(precision->currPrecisionMultiplier, 1.7f);
    EXPECT_EQ(strength->currStrength, 10);
    EXPECT_EQ(fuel->currFuelTankSize, 150.0f);
    EXPECT_EQ(fuel->fuelRemaining, 150.0f);
}

}  // namespace
}  // namespace lodestar
