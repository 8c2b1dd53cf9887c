/*
 * Tests the shop of a level: trading items, upgrades, skins and features, the free credits, the
 * opening and closing of the screen, and its layout at several window sizes. A press goes through
 * the shop's handlers to the inventory and the miner's components, and the labels, sounds, save
 * keys and analytics are then compared with what the trade should leave. Counts and levels are
 * often set directly on those components, in which case the labels have to be refreshed by a call
 * or by the next trade. The free credits depend on two save keys, a test clock and the video
 * result handed to the fixture's constructor. Exact sound lists rely on Forget() being called just
 * before the step under test.
 */
#include "ShopWorld.h"

#include "game/SaveKeys.h"
#include "mine/MineManager.h"
#include "platform/services/Localization.h"
#include "ui/LevelControlScheme.h"

#include <string>
#include <vector>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using Track = UIManager_Shop::UpgradeTrack;

// Strings and not plain literals, because the tests append widget names with +, which two literals
// do not allow.
const std::string kItems = "ShopWindow/ItemsPage/";
const std::string kUpgrades = "ShopWindow/UpgradesPage/";
const std::string kSpecial = "ShopWindow/SpecialPage/";

class ShopItems : public ShopWorld {};

// Shown answers two questions here: given a path it returns the text on that widget, given an
// object it tells whether the object is showing.
TEST_F(ShopItems, BuyingAndSellingShowsPricesCountsAndCash) {
    Start();
    inventory->cash = 5000;
    shop->ShowShopButton();
    ASSERT_TRUE(Press("ShopButton"));
    EXPECT_TRUE(shop->shopMenuShown);
    // Every row's price as the table has it; counts and YES/NO as the inventory has them.
    EXPECT_EQ(Shown(kItems + "Ladder/Price"), "$ 10");
    EXPECT_EQ(Shown(kItems + "Teleporter/Price"), "$ 10000");
    EXPECT_EQ(Shown(kItems + "MiningLaser/Price"), "$ 500000");
    EXPECT_EQ(Shown(kItems + "Ladder/Owned"), "OWNED: 10");
    EXPECT_EQ(Shown(kItems + "Jetpack/Owned"), "OWNED: NO");
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "5000");
    // The sell buttons are indexed by item row: 3 is the elevator, 7 the teleporter and 17 the
    // saw.
    EXPECT_FALSE(Shown(shop->sellButtons[7])) << "no teleporter to sell";
    Forget();

    // Seven presses give eight sounds, because the refused jetpack plays Negative and then the
    // PopUp of the credits window. The ladders go from 10 to 13 and back to 12.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(kItems + "Ladder/BuyButton"));
    ASSERT_TRUE(Press(kItems + "Jetpack/BuyButton"));  // 20000: refused
    ASSERT_TRUE(Press(kItems + "Elevator/BuyButton"));
    ASSERT_TRUE(Press(kItems + "Elevator/SellButton"));
    ASSERT_TRUE(Press(kItems + "Ladder/SellButton"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"StoreBuy", "StoreBuy", "StoreBuy", "Negative", "PopUp", "StoreBuy",
                                                  "StoreSell", "StoreSell"}));
    EXPECT_TRUE(Shown(popUp->creditsPopUpWindow));
    // 5000 - 30 - 2000 + 1000 + 5: half price back, rounded down.
    EXPECT_EQ(inventory->cash, 3975);
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "3975");
    EXPECT_EQ(Shown(kItems + "Ladder/Owned"), "OWNED: 12");
    EXPECT_EQ(Shown(kItems + "Elevator/Owned"), "OWNED: 0");
    EXPECT_EQ(Shown(kItems + "Jetpack/Owned"), "OWNED: NO");
    EXPECT_FALSE(Shown(shop->sellButtons[3])) << "the last elevator is sold";
    // Press returns false for a hidden button, so an item that has run out cannot be sold again.
    EXPECT_FALSE(Press(kItems + "Elevator/SellButton"));

    // Setting the cash directly does not touch the label. The purchase refreshes it, to 30000 -
    // 20000 = 10000.
    inventory->cash = 30000;
    ASSERT_TRUE(Press(kItems + "Jetpack/BuyButton"));
    EXPECT_EQ(Shown(kItems + "Jetpack/Owned"), "OWNED: YES");
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "10000");
    EXPECT_EQ(EventSystem::FindWidget(kItems + "Jetpack/SellButton"), nullptr) << "one-time items are never sold";
}

// The inventory counts a saw in uses, five to a saw. The label rounds up, so 4 uses show as 1 saw
// and 7 as 2, while selling takes five whole uses: with 4 the button stays hidden.
TEST_F(ShopItems, TheSawShowsWholeSawsAndSellsFromFiveUses) {
    struct Case {
        int uses;
        std::string owned;
        bool sellable;
    };
    const Case cases[] = {{0, "OWNED: 0", false}, {4, "OWNED: 1", false}, {5, "OWNED: 1", true}, {7, "OWNED: 2", true}};
    Start();
    for (const Case& c : cases) {
        inventory->Row(E::Saw).num = c.uses;
        // The count was changed behind the shop's back, so the labels and the sell button have to
        // be refreshed by hand.
        shop->UpdateItemLabels();
        EXPECT_EQ(Shown(kItems + "Saw/Owned"), c.owned) << c.uses << " uses";
        EXPECT_EQ(Shown(shop->sellButtons[17]), c.sellable) << c.uses << " uses";
    }
}

TEST_F(ShopItems, TheLaserChargeNeedsTheLaser) {
    Start();
    // More than enough for the charge, so the refusal can only come from the missing laser. It
    // plays Negative alone, without the credits window a lack of cash would open.
    inventory->cash = 1000000;
    shop->BuyMiningLaserCharge();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"});
    EXPECT_FALSE(inventory->Own(E::MiningLaserCharge));
    inventory->Row(E::MiningLaser).num = 1;
    Forget();
    shop->BuyMiningLaserCharge();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"StoreBuy"});
    EXPECT_TRUE(inventory->Own(E::MiningLaserCharge));
    // One payment of 100000 from 1000000: the refused attempt cost nothing.
    EXPECT_EQ(inventory->cash, 900000);
}

TEST_F(ShopItems, InfoButtonsShowTheRowsDescription) {
    Start();
    shop->ShowShopMenu();
    ASSERT_TRUE(Press(kItems + "Dynamite/InfoButton"));
    EXPECT_TRUE(Shown(popUp->infoPopUpWindow));
    EXPECT_EQ(popUp->infoText->text, Localization::Get("Store/DYNAMITE INFO"));
    // A second text while one shows is dropped.
    ASSERT_TRUE(Press(kItems + "Ladder/InfoButton"));
    EXPECT_EQ(popUp->infoText->text, Localization::Get("Store/DYNAMITE INFO"));
    // Closing also has to free the info window for the next text. Otherwise the laser's text below
    // would be dropped like the ladder's above.
    shop->HideShopMenu();
    EXPECT_FALSE(Shown(popUp->infoPopUpWindow)) << "closing the shop closes its info";
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/UpgradesTabButton"));
    ASSERT_TRUE(Press(kUpgrades + "MineLaser/InfoButton"));
    // The row for the laser upgrade describes the charge, not the laser itself.
    EXPECT_EQ(popUp->infoText->text, Localization::Get("Store/MINING LASER CHARGE INFO"));
    // Comparing with Get alone would also pass if both sides gave back the bare key, so the text
    // is compared with the key's name as well.
    EXPECT_NE(popUp->infoText->text, "MINING LASER CHARGE INFO") << "every info text is translated";
}

// ---- Upgrades --------------------------------------------------------------------------------------

class ShopUpgrades : public ShopWorld {
protected:
    // Counts the pips showing on one track. The enum value is the track's index in
    // upgradeProgress, so the two must keep the same order.
    int PipsOn(Track track) {
        int on = 0;
        for (const Ref<GameObject>& pip : shop->upgradeProgress[static_cast<int>(track)]) on += Shown(pip) ? 1 : 0;
        return on;
    }
};

TEST_F(ShopUpgrades, LevelledTracksShowTheNextPriceAndOnePipPerLevel) {
    // Levels count from 0 and a track lights one pip more than that: level 5 shows 6 pips and the
    // price of the step to level 6. Level 9 is the top, with MAX and all 10 pips.
    struct Case {
        int level;
        std::string price;
        int pips;
    };
    // Level 12 cannot come from a file; set on the component it is held to the top.
    const Case cases[] = {{0, "$ 1000", 1}, {5, "$ 28000", 6}, {9, "MAX", 10}, {12, "MAX", 10}};
    Start();
    for (const Case& c : cases) {
        backpack->currBackpackLevel = static_cast<BackpackLevel_ENUM>(c.level);
        flashlight->currFlashlightLevel = static_cast<FlashlightLevel_ENUM>(c.level);
        o2->currO2TankLevel = static_cast<O2TankLevel_ENUM>(c.level);
        fuel->currFuelTankLevel = static_cast<FuelTankLevel_ENUM>(c.level);
        strength->currStrengthLevel = static_cast<StrengthLevel_ENUM>(c.level);
        precision->currPrecisionLevel = static_cast<PrecisionLevel_ENUM>(c.level);
        shop->UpdateUpgradeLabels();
        // The six levelled tracks share one price list, so a single expected price serves them
        // all. The pips are sampled on the first and the last of them.
        for (const char* track : {"Backpack", "Flashlight", "O2Tank", "FuelTank", "Strength", "Precision"})
            EXPECT_EQ(Shown(kUpgrades + track + "/Price"), c.price) << track << " at level " << c.level;
        EXPECT_EQ(PipsOn(Track::Backpack), c.pips) << "level " << c.level;
        EXPECT_EQ(PipsOn(Track::Precision), c.pips) << "level " << c.level;
    }
}

TEST_F(ShopUpgrades, TheBuyButtonBuysTheNextLevelAndInfiniteCreditsMakeItFree) {
    Start();
    // Enough for the first step at 1000 but not for the next at 2000, so the second press is
    // refused with 500 left.
    inventory->cash = 1500;
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/UpgradesTabButton"));
    ASSERT_TRUE(Press(kUpgrades + "Backpack/BuyButton"));
    EXPECT_EQ(backpack->currBackpackLevel, BackpackLevel_ENUM::Level2);
    EXPECT_EQ(Shown(kUpgrades + "Backpack/Price"), "$ 2000");
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "500");
    EXPECT_EQ(PipsOn(Track::Backpack), 2);
    Forget();
    ASSERT_TRUE(Press(kUpgrades + "Backpack/BuyButton"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Negative", "PopUp"})) << "short of credits";
    EXPECT_EQ(backpack->currBackpackLevel, BackpackLevel_ENUM::Level2);

    // Such a slot buys its upgrades for nothing; they still count as spent.
    inventory->Row(E::InfiniteCredits).num = 1;
    // Read just before the press, because the first upgrade has already been counted. The free one
    // still adds its price of 2000 while the cash stays at 500.
    const int32_t spent = player->playerStats.totalCashSpent;
    ASSERT_TRUE(Press(kUpgrades + "Backpack/BuyButton"));
    EXPECT_EQ(backpack->currBackpackLevel, BackpackLevel_ENUM::Level3);
    EXPECT_EQ(inventory->cash, 500);
    EXPECT_EQ(player->playerStats.totalCashSpent, spent + 2000);
}

TEST_F(ShopUpgrades, ToolTracksStepThroughTheirTiers) {
    Start();
    inventory->cash = 1000000;
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/UpgradesTabButton"));
    // What the row shows before a press. With three steps the first two presses buy a tier and the
    // third, at MAX, is refused.
    struct Step {
        std::string price;
        int pips;
    };
    struct Tier {
        const char* track;
        // The path name finds the row's widgets, the enum value its pips; the two have to name the
        // same track.
        Track id;
        std::vector<Step> steps;
    };
    const Tier tracks[] = {
        {"Jump", Track::Jump, {{"$ 25000", 0}, {"$ 50000", 1}, {"MAX", 2}}},
        {"Pickaxe", Track::Pickaxe, {{"$ 50000", 0}, {"$ 100000", 1}, {"MAX", 2}}},
    };
    for (const Tier& tier : tracks) {
        for (size_t i = 0; i < tier.steps.size(); ++i) {
            EXPECT_EQ(Shown(kUpgrades + tier.track + "/Price"), tier.steps[i].price) << tier.track << " step " << i;
            EXPECT_EQ(PipsOn(tier.id), tier.steps[i].pips) << tier.track << " step " << i;
            // Cleared before every press, so after the loop the list holds the sounds of the last
            // press alone.
            Forget();
            ASSERT_TRUE(Press(kUpgrades + tier.track + "/BuyButton"));
        }
        EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"}) << tier.track << " at the top";
    }
    EXPECT_TRUE(inventory->Own(E::Jump) && inventory->Own(E::DoubleJump));
    EXPECT_TRUE(inventory->Own(E::StonePickaxe) && inventory->Own(E::ZirconiaPickaxe));
    // The four tiers cost 225000 together, and the two refused presses at the top nothing.
    EXPECT_EQ(inventory->cash, 1000000 - 25000 - 50000 - 50000 - 100000);

    // Owning only the second tier lights both pips; the first alone lights one.
    inventory->Row(E::Jump).num = 0;
    shop->UpdateUpgradeLabels();
    EXPECT_EQ(PipsOn(Track::Jump), 2);
    inventory->Row(E::Jump).num = 1;
    inventory->Row(E::DoubleJump).num = 0;
    shop->UpdateUpgradeLabels();
    EXPECT_EQ(PipsOn(Track::Jump), 1);
    // With the second tier gone, its price is on offer again.
    EXPECT_EQ(Shown(kUpgrades + "Jump/Price"), "$ 50000");
}

TEST_F(ShopUpgrades, TheLaserChargeTrackWaitsForTheLaser) {
    Start();
    // Plenty of cash, so the refusal below is about the laser and not about the price. The row
    // keeps its price and its dark pip until the laser is owned.
    inventory->cash = 1000000;
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/UpgradesTabButton"));
    Forget();
    ASSERT_TRUE(Press(kUpgrades + "MineLaser/BuyButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"});
    EXPECT_EQ(Shown(kUpgrades + "MineLaser/Price"), "$ 100000");
    EXPECT_EQ(PipsOn(Track::MineLaser), 0);
    inventory->Row(E::MiningLaser).num = 1;
    Forget();
    ASSERT_TRUE(Press(kUpgrades + "MineLaser/BuyButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"StoreBuy"});
    EXPECT_EQ(Shown(kUpgrades + "MineLaser/Price"), "MAX");
    EXPECT_EQ(PipsOn(Track::MineLaser), 1);
    Forget();
    ASSERT_TRUE(Press(kUpgrades + "MineLaser/BuyButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"}) << "owned once";
    // Three presses but one payment: the first was refused for the missing laser and the last
    // because the charge was already owned.
    EXPECT_EQ(inventory->cash, 900000);
}

// ---- Special ---------------------------------------------------------------------------------------

class ShopSpecial : public ShopWorld {};

TEST_F(ShopSpecial, SkinsAreWornEvenWhenTheBuyIsRefused) {
    Start();
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/SpecialTabButton"));
    EXPECT_EQ(Shown(kSpecial + "RobotSkin/Owned"), "OWNED: NO");
    Forget();
    ASSERT_TRUE(Press(kSpecial + "RobotSkin/BuyButton"));
    // One sound is for the purchase and one for putting the skin on. That is why an owned skin
    // gives Negative and then StoreBuy, and a default skin a single StoreBuy.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"StoreBuy", "StoreBuy"}));
    EXPECT_EQ(player->currentSkin, CharacterSkin_ENUM::Robot);
    EXPECT_EQ(Shown(kSpecial + "RobotSkin/Owned"), "OWNED: YES");

    // Puts another skin on in between. Without it the robot would still be worn, and wearing it
    // again would prove nothing.
    ASSERT_TRUE(Press(kSpecial + "PirateSkin/BuyButton"));
    Forget();
    ASSERT_TRUE(Press(kSpecial + "RobotSkin/BuyButton"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Negative", "StoreBuy"})) << "owned already, worn again";
    EXPECT_EQ(player->currentSkin, CharacterSkin_ENUM::Robot);
    // The worn skin is saved at once, even when nothing was bought.
    EXPECT_EQ(SaveKeys::skin.Load(), CharacterSkin_ENUM::Robot);

    // The two default skins own nothing and change no inventory.
    const std::vector<InventoryItem> before = inventory->inventory;
    const int32_t cash = inventory->cash;
    for (auto [path, skin] : {std::pair{"DefaultSkin", CharacterSkin_ENUM::Default},
                              std::pair{"DefaultFemaleSkin", CharacterSkin_ENUM::DefaultFemale}}) {
        Forget();
        ASSERT_TRUE(Press(kSpecial + path + "/BuyButton"));
        EXPECT_EQ(Sounds(), std::vector<std::string>{"StoreBuy"}) << path;
        EXPECT_EQ(player->currentSkin, skin) << path;
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(inventory->inventory[i].num, before[i].num) << "row " << i;
    EXPECT_EQ(inventory->cash, cash);
    EXPECT_EQ(EventSystem::FindWidget(kSpecial + "DefaultFemaleSkin/InfoButton"), nullptr);
}

TEST_F(ShopSpecial, FeaturesAreTakenSilentlyAndShowAsOwned) {
    Start();
    shop->ShowShopMenu();
    ASSERT_TRUE(Press("ShopWindow/SpecialTabButton"));
    for (const char* feature : {"GodMode", "CreditDoubler", "InfiniteFuel", "InfiniteCredits"}) {
        EXPECT_EQ(Shown(kSpecial + feature + "/Owned"), "OWNED: NO") << feature;
        Forget();
        ASSERT_TRUE(Press(kSpecial + std::string(feature) + "/BuyButton"));
        EXPECT_EQ(Shown(kSpecial + feature + "/Owned"), "OWNED: YES") << feature;
        // The second press on an owned feature has to stay silent too, without the Negative that
        // an owned skin plays.
        ASSERT_TRUE(Press(kSpecial + std::string(feature) + "/BuyButton"));
        EXPECT_TRUE(Sounds().empty()) << feature;
    }
    EXPECT_TRUE(inventory->Own(E::GodMode) && inventory->Own(E::CreditDoubler) && inventory->Own(E::InfiniteFuel) &&
                inventory->Own(E::InfiniteCredits));
}

// ---- Free credits ----------------------------------------------------------------------------------

class ShopFreeCredits : public ShopWorld {
protected:
    // The result decides what the ad service does: with a value a video is ready and ends that
    // way, with nullopt no video is ready.
    explicit ShopFreeCredits(std::optional<AdShowResult> result = std::nullopt) : ShopWorld(result) {}
    // Places the last video that many minutes before the test clock's present. A negative number
    // puts it in the future: -30 saves a moment half an hour ahead.
    void MinutesSinceVideo(double minutes) {
        SaveKeys::freeCreditTime.Save(clock->Now() - static_cast<int64_t>(minutes * WallClock::kMinute));
    }
};

class ShopFreeCreditsVideo : public ShopFreeCredits {
protected:
    ShopFreeCreditsVideo() : ShopFreeCredits(AdShowResult::Finished) {}
};

TEST_F(ShopFreeCredits, NoVideoReadyLeavesOnlyTheSocialOffer) {
    Start();
    // The credits are on offer if either source is open: the social one until its key is saved,
    // the video one when a video is ready and the wait is over.
    EXPECT_TRUE(shop->FreeCreditsAvailable()) << "a new device";
    MinutesSinceVideo(1);
    EXPECT_TRUE(shop->FreeCreditsAvailable()) << "the social offer does not wait for the video";
    SaveKeys::freeCreditFacebook.Save(true);
    EXPECT_FALSE(shop->FreeCreditsAvailable());
    // Without a saved time there is no wait to sit out, so the missing video is the one reason
    // left.
    SaveKeys::freeCreditTime.Delete();
    EXPECT_FALSE(shop->FreeCreditsAvailable()) << "no video is ready";
}

TEST_F(ShopFreeCreditsVideo, TheVideoOfferWaitsFiveMinutes) {
    Start();
    // The social offer is taken first, since an open one would make the answer true whatever the
    // video's wait says.
    SaveKeys::freeCreditFacebook.Save(true);
    struct Case {
        std::optional<double> minutes;
        bool offered;
    };
    // A moment ahead of the clock counts as less than five minutes.
    const Case cases[] = {{std::nullopt, true}, {0.0, false}, {4.99, false}, {5.0, true}, {60.0, true}, {-30.0, false}};
    for (const Case& c : cases) {
        if (c.minutes)
            MinutesSinceVideo(*c.minutes);
        else
            SaveKeys::freeCreditTime.Delete();
        EXPECT_EQ(shop->FreeCreditsAvailable(), c.offered) << (c.minutes ? *c.minutes : -1.0) << " minutes";
    }
    MinutesSinceVideo(4.0);
    EXPECT_FALSE(shop->FreeCreditsAvailable());
    // Nothing is saved between the two answers. The wait ends because the clock moves from 4 to 5
    // minutes after the video.
    clock->Advance(WallClock::kMinute);
    EXPECT_TRUE(shop->FreeCreditsAvailable());
    // Reopened for two checks: a video time in the future holds back the video alone, and the
    // level kinds below refuse even an offer that is otherwise open.
    SaveKeys::freeCreditFacebook.Delete();
    MinutesSinceVideo(-30.0);
    EXPECT_TRUE(shop->FreeCreditsAvailable()) << "the social offer is open";

    for (bool tutorial : {true, false}) {
        levels->tutorialLevel = tutorial;
        levels->challengeLevel = !tutorial;
        EXPECT_FALSE(shop->FreeCreditsAvailable()) << (tutorial ? "tutorial" : "challenge");
    }
}

TEST_F(ShopFreeCredits, TheSocialOfferPaysOnceAndOpensTheConfiguredPage) {
    // The address carries a query, which has to reach the opener unchanged.
    Settings::SetString("socialPageUrl", "https://social.example/lodestar?ref=shop");
    Start();
    inventory->cash = 700;
    player->playerStats.totalCashEarned = 4321;
    levels->currentLevel = Ice;
    shop->ShowShopMenu();
    ASSERT_TRUE(Shown(shop->freeCreditsButton));
    Forget();
    ASSERT_TRUE(Press("ShopWindow/FreeCreditsButton"));
    ASSERT_EQ(Events().size(), 1u);
    // The event is sent on the click and not on the payment, so it reports the 700 credits from
    // before the reward.
    EXPECT_EQ(Events()[0].name, "FreeCreditsClicked");
    EXPECT_EQ(Events()[0].data, (AnalyticsData{{"level", std::string("Ice")},
                                               {"creditsInInventory", int64_t{700}},
                                               {"creditsEarnedTotal", int64_t{4321}}}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PopUp"});
    EXPECT_TRUE(Shown(shop->freeCreditsPopUpFacebook));
    EXPECT_FALSE(Shown(shop->freeCreditsPopUpAd));

    ASSERT_TRUE(Press("FreeCreditsPopUpFacebook/OKButton"));
    EXPECT_FALSE(Shown(shop->freeCreditsPopUpFacebook));
    // The reward of 250 on top of 700. Label, save key and inventory have to agree straight after
    // the press.
    EXPECT_EQ(inventory->cash, 950);
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "950");
    EXPECT_TRUE(SaveKeys::freeCreditFacebook.Exists());
    EXPECT_EQ(SaveKeys::cash.Load(), 950) << "the credit is in the slot";
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://social.example/lodestar?ref=shop"});
    EXPECT_FALSE(Shown(shop->freeCreditsButton)) << "taken, and no video is ready";

    // Taken on this device: the button now offers the video.
    shop->OnClick_FreeCredits();
    // The button is hidden now and could not be pressed, so its handler is called directly. With
    // the social offer taken, it opens the video's window even though no video is ready.
    EXPECT_TRUE(Shown(shop->freeCreditsPopUpAd));
    EXPECT_FALSE(Shown(shop->freeCreditsPopUpFacebook));
    EXPECT_EQ(inventory->cash, 950);
}

TEST_F(ShopFreeCredits, WithoutThePageSettingTheCreditIsStillPaidAndNothingOpens) {
    struct Case {
        std::string url;
        std::string logged;
    };
    const Case cases[] = {{"", "socialPageUrl is not set"},
                          {"mailto:someone@example.org", "must be an http or https link"},
                          {"file:///etc/passwd", "must be an http or https link"}};
    for (const Case& c : cases) {
        // Removed in every round so that finding it again below proves this round's payment saved
        // it.
        SaveKeys::freeCreditFacebook.Delete();
        Settings::SetString("socialPageUrl", c.url);
        const int32_t cash = inventory->cash;
        // Two of the cases expect the same line, so a line left from the case before would hide a
        // missing one.
        logs.Clear();
        shop->OnClick_FreeCreditsFacebook_OK();
        // The payment does not depend on the link: an unset or refused address costs the player
        // nothing.
        EXPECT_EQ(inventory->cash, cash + 250) << c.url;
        EXPECT_EQ(SaveKeys::cash.Load(), cash + 250) << c.url;
        EXPECT_TRUE(SaveKeys::freeCreditFacebook.Exists()) << c.url;
        EXPECT_TRUE(logs.Contains(c.logged)) << c.url;
    }
    EXPECT_TRUE(Opened().empty());
}

TEST_F(ShopFreeCredits, TheCreditSavesTheWholeGameWhereSavingIsOn) {
    MineManager* mine = nullptr;
    {
        BuildScope build;
        mine = GameObject::Create("MineManager")->AddComponent<MineManager>();
    }
    Start();
    // Six of the ten ladders are in the mine now, unsaved.
    inventory->Row(E::Ladder).num = 4;
    // With saving off, the payment stores the inventory as it stands, so the ladder count in the
    // slot becomes 4, and the missing level key shows that the full save did not run.
    mine->savingEnabled = false;
    shop->OnClick_FreeCreditsFacebook_OK();
    EXPECT_EQ(SaveKeys::ItemCount(E::Ladder).Load(), 4) << "with saving off, the inventory alone";
    EXPECT_FALSE(SaveKeys::level.Exists());

    // Makes the offer new again, so both payments start from the same state and differ only in
    // savingEnabled.
    SaveKeys::freeCreditFacebook.Delete();
    mine->savingEnabled = true;
    shop->OnClick_FreeCreditsFacebook_OK();
    // The starting 100 plus two rewards of 250.
    EXPECT_EQ(SaveKeys::cash.Load(), 600);
    EXPECT_TRUE(SaveKeys::level.Exists()) << "the slot is saved whole, with its level";
    EXPECT_TRUE(SaveKeys::playerLocation.Exists()) << "and the level file with it";
}

TEST_F(ShopFreeCreditsVideo, AWatchedVideoPaysAndStartsTheWait) {
    // With the social offer taken beforehand, the button leads straight to the video.
    SaveKeys::freeCreditFacebook.Save(true);
    Start();
    inventory->cash = 40;
    shop->ShowShopMenu();
    ASSERT_TRUE(Shown(shop->freeCreditsButton));
    ASSERT_TRUE(Press("ShopWindow/FreeCreditsButton"));
    ASSERT_TRUE(Shown(shop->freeCreditsPopUpAd));
    ASSERT_TRUE(Press("FreeCreditsPopUpAd/OKButton"));
    EXPECT_EQ(inventory->cash, 40) << "paid when the video ends";
    // The result of the video arrives in a later frame, not within the press. It pays 100 on top
    // of the 40.
    Frames(2);
    EXPECT_TRUE(logs.Contains("The ad was successfully shown."));
    EXPECT_EQ(inventory->cash, 140);
    EXPECT_EQ(Shown("ShopWindow/Money/MoneyText"), "140");
    EXPECT_EQ(SaveKeys::cash.Load(), 140);
    // The wait counts from the moment of the payment.
    EXPECT_EQ(SaveKeys::freeCreditTime.LoadIfPresent(), clock->Now());
    EXPECT_FALSE(Shown(shop->freeCreditsPopUpAd));
    EXPECT_FALSE(Shown(shop->freeCreditsButton)) << "five minutes to wait";
}

class ShopFreeCreditsSkipped : public ShopFreeCredits {
protected:
    // Some result has to be passed for a video to be ready at all. Without one the button would be
    // hidden at the end of each case.
    ShopFreeCreditsSkipped() : ShopFreeCredits(AdShowResult::Skipped) {}
};

TEST_F(ShopFreeCreditsSkipped, ASkippedOrFailedVideoPaysNothing) {
    SaveKeys::freeCreditFacebook.Save(true);
    Start();
    struct Case {
        AdShowResult result;
        LogLevel level;
        std::string line;
    };
    const Case cases[] = {{AdShowResult::Skipped, LogLevel::Warning, "The ad was skipped before reaching the end."},
                          {AdShowResult::Failed, LogLevel::Error, "The ad failed to be shown."}};
    for (const Case& c : cases) {
        shop->OnClick_FreeCredits();
        ASSERT_TRUE(Shown(shop->freeCreditsPopUpAd));
        logs.Clear();
        // Called directly with the case's result, so the failed video can be tested in a world
        // whose ad service would skip.
        shop->HandleShowResult(c.result);
        // The whole list for that level is compared, so a second line would fail as well.
        EXPECT_EQ(logs.Lines(c.level), std::vector<std::string>{c.line});
        EXPECT_EQ(inventory->cash, 100);
        // No time is saved, so an unpaid video does not start the five minutes.
        EXPECT_FALSE(SaveKeys::freeCreditTime.Exists());
        EXPECT_FALSE(Shown(shop->freeCreditsPopUpAd));
        EXPECT_TRUE(Shown(shop->freeCreditsButton)) << "the next video is still offered";
    }
}

TEST_F(ShopFreeCredits, TheVideoOfferWaitsWhileNoVideoIsReady) {
    SaveKeys::freeCreditFacebook.Save(true);
    Start();
    shop->OnClick_FreeCredits();
    ASSERT_TRUE(Press("FreeCreditsPopUpAd/OKButton"));
    Frames(2);
    EXPECT_TRUE(Shown(shop->freeCreditsPopUpAd)) << "nothing happens, the offer stays";
    EXPECT_EQ(inventory->cash, 100);
    ASSERT_TRUE(Press("FreeCreditsPopUpAd/CancelButton"));
    EXPECT_FALSE(Shown(shop->freeCreditsPopUpAd));
}

// ---- The screen ------------------------------------------------------------------------------------

class ShopScreen : public ShopWorld {};

TEST_F(ShopScreen, OpeningAndClosingTwiceLeavesTheControlsAsTheyWere) {
    Start();
    // The display is put into a mixed state first: jump, save and shop buttons up, the bar put
    // away and the bridge tool active. A restore to some fixed default would then differ from what
    // was there.
    ShowLevelControlScheme(*hud);
    inventory->Row(E::Jump).num = 1;
    player->ActivateJump();
    hud->ShowSaveButton();
    shop->ShowShopButton();
    ASSERT_TRUE(Press("InventoryButton")) << "the player puts the bar away";
    inventory->bridgeActive = true;
    // Whether each control takes input and shows, and the bar's place.
    auto controls = [&] {
        std::vector<int> state;
        for (const Ref<TouchButton>& b : {hud->MapButton, hud->MineButton, hud->JumpButton, hud->JetpackButton,
                                          hud->PauseButton, hud->MiningLaserButton})
            state.push_back(b->activated() * 2 + b->visible());
        // The joystick's object is wrapped in a Ref because the elements of the braced list must
        // share one type.
        for (const Ref<GameObject>& o : {hud->InventoryButton, hud->StoreButton, hud->SaveButton, hud->MapButtonText,
                                         Ref<GameObject>(hud->MovementJoystick->gameObject())})
            state.push_back(o->activeSelf());
        state.push_back(static_cast<int>(bar->inventoryBkg->anchoredPosition.y));
        return state;
    };
    const std::vector<int> before = controls();
    ASSERT_TRUE(Shown(shop->shopButton));
    Forget();

    // The second round shows that a close leaves nothing behind that would spoil the next opening.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press("ShopButton"));
        // The shop is open already. If this call recorded the controls again, it would remember
        // them as hidden, and closing would restore that.
        shop->ShowShopMenu();
        EXPECT_EQ(Sounds(), std::vector<std::string>{"PopUp"}) << "the second open does nothing";
        EXPECT_TRUE(hud->UIHidden);
        EXPECT_FALSE(hud->MapButton->visible()) << "the map button goes too";
        EXPECT_FALSE(Shown(shop->shopButton));
        EXPECT_FALSE(inventory->bridgeActive || inventory->sawActive || inventory->elevatorActive);
        ASSERT_TRUE(Press("ShopWindow/CloseButton"));
        // A second close must not apply the remembered state again.
        shop->HideShopMenu();
        EXPECT_FALSE(shop->shopMenuShown);
        EXPECT_FALSE(Shown(shop->shopWindow));
        EXPECT_FALSE(hud->UIHidden);
        EXPECT_EQ(controls(), before) << "round " << round;
        EXPECT_FALSE(bar->inventoryShown) << "a bar put away stays away";
        EXPECT_EQ(Sounds(), std::vector<std::string>{"PopUp"}) << "closing plays nothing";
        Forget();
    }
}

TEST_F(ShopScreen, TheShopButtonFollowsTheStoreAndNotTheDead) {
    Start();
    shop->ShowShopButton();
    EXPECT_TRUE(Shown(shop->shopButton));
    shop->HideShopButton();
    EXPECT_FALSE(Shown(shop->shopButton));

    // While the shop hides the controls, the store's calls go to the display's memory: the button
    // comes back on closing only while the miner still stands in the store.
    shop->ShowShopMenu();
    shop->ShowShopButton();
    EXPECT_FALSE(Shown(shop->shopButton));
    shop->HideShopMenu();
    EXPECT_TRUE(Shown(shop->shopButton)) << "the store showed it while the shop was open";
    shop->ShowShopMenu();
    shop->HideShopButton();
    shop->HideShopMenu();
    EXPECT_FALSE(Shown(shop->shopButton)) << "the miner left the store while the shop was open";

    // The store's call alone would show the button here; for a dead miner it has to be ignored.
    player->playerDead = true;
    shop->ShowShopButton();
    EXPECT_FALSE(Shown(shop->shopButton));
}

TEST_F(ShopScreen, TabsShowOnePageAndTheSelectedTabTakesNoClicks) {
    Start();
    struct Case {
        std::string press;
        GameObject* page;
        Button* tab;
    };
    // Items comes last because it is selected at the start, and the selected tab takes no press.
    // After the other two it can be pressed again.
    const Case cases[] = {{"ShopWindow/UpgradesTabButton", shop->upgradesScrollView.get(), shop->upgradeTabButton.get()},
                          {"ShopWindow/SpecialTabButton", shop->specialScrollView.get(), shop->specialTabButton.get()},
                          {"ShopWindow/ItemsTabButton", shop->itemsScrollView.get(), shop->itemTabButton.get()}};
    // The enable step selects the Items tab.
    EXPECT_TRUE(shop->itemsScrollView->activeSelf());
    EXPECT_FALSE(shop->itemTabButton->interactable);
    shop->ShowShopMenu();
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(c.press));
        // Compares by identity, so exactly one page may be active, and the loop below expects
        // exactly one tab to be locked.
        for (GameObject* page : {shop->itemsScrollView.get(), shop->upgradesScrollView.get(), shop->specialScrollView.get()})
            EXPECT_EQ(page->activeSelf(), page == c.page) << c.press << " " << page->name;
        for (Button* tab : {shop->itemTabButton.get(), shop->upgradeTabButton.get(), shop->specialTabButton.get()})
            EXPECT_EQ(tab->interactable, tab != c.tab) << c.press;
    }
    // The tab chosen last stays chosen across a close.
    ASSERT_TRUE(Press("ShopWindow/SpecialTabButton"));
    shop->HideShopMenu();
    shop->ShowShopMenu();
    EXPECT_TRUE(shop->specialScrollView->activeSelf());
}

TEST_F(ShopScreen, EnablingFillsEveryLabelAndSelectsTheItemsTab) {
    Start();
    // Leaves the Items tab, blanks the upgrade prices and changes the inventory unseen by the
    // shop, so that the enable step has to put each of these right.
    shop->ClickSpecialTab();
    for (const Ref<Text>& price : shop->upgradePriceTexts) price->text.clear();
    inventory->Row(E::GodMode).num = 1;
    // Going off and on again runs the enable step a second time.
    shop->SetEnabled(false);
    shop->SetEnabled(true);
    EXPECT_TRUE(shop->itemsScrollView->activeSelf());
    EXPECT_FALSE(shop->specialScrollView->activeSelf());
    for (size_t i = 0; i < shop->itemPriceTexts.size(); ++i) {
        EXPECT_FALSE(shop->itemPriceTexts[i]->text.empty()) << i;
        EXPECT_FALSE(shop->itemOwnedTexts[i]->text.empty()) << i;
    }
    for (const Ref<Text>& price : shop->upgradePriceTexts) EXPECT_FALSE(price->text.empty());
    EXPECT_EQ(shop->godModeOwnedText->text, "OWNED: YES");
    EXPECT_EQ(shop->alienSkinOwnedText->text, "OWNED: NO");
    EXPECT_EQ(shop->shopMoneyText->text, "100");
    EXPECT_FALSE(Shown(shop->shopButton)) << "hidden at start";
}

// ---- Layout at other window sizes ------------------------------------------------------------------

struct ScreenSize {
    int width, height;
};

class ShopLayout : public ShopWorld, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The window size goes to the base class because the screens are built there, before a test
    // can change anything.
    ShopLayout() : ShopWorld(std::nullopt, GetParam().width, GetParam().height) {}

    // Every button showing under a window: whole on screen and clear of the others.
    void ExpectButtonsOnScreenApart(const std::string& window, const std::string& what) {
        const Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        std::vector<std::pair<std::string, Rect>> buttons;
        for (Button* button : EventSystem::FindWidget(window)->GetComponentsInChildren<Button>()) {
            // Asks the whole chain of parents, so the buttons of the two pages not selected are
            // left out.
            if (!button->gameObject()->activeInHierarchy()) continue;
            const Rect r = button->GetComponent<RectTransform>()->screenRect();
            // The rows repeat names such as BuyButton, so the parent's name is needed to tell
            // which one failed.
            const std::string name = button->transform()->parent()->gameObject()->name + "/" + button->gameObject()->name;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= screen.width + 0.5f && r.yMax() <= screen.height + 0.5f)
                << what << ": " << name << " off the screen";
            // Two rectangles overlap only if they do so both across and down. Half a pixel is
            // forgiven: with one edge at 100 and the next button starting at 99.6, the two count
            // as apart. A button joins the list after its own checks, so each pair is compared
            // once.
            for (const auto& [other, o] : buttons)
                EXPECT_FALSE(r.x < o.xMax() - 0.5f && o.x < r.xMax() - 0.5f && r.y < o.yMax() - 0.5f && o.y < r.yMax() - 0.5f)
                    << what << ": " << name << " over " << other;
            buttons.emplace_back(name, r);
        }
        // Guards against an empty pass: with few or no buttons found, the checks above would hold
        // without testing anything.
        EXPECT_GT(buttons.size(), 8u) << what;
    }
};

TEST_P(ShopLayout, EveryButtonIsWholeOnScreenAndApart) {
    Start();
    inventory->cash = 1000000;
    // Everything is cleared first and then the items that can be sold get a stock, so their sell
    // buttons show and the Items page is as crowded as it gets. By reference, or just copies would
    // be cleared.
    for (InventoryItem& row : inventory->inventory) row.num = 0;
    for (E item : {E::Ladder, E::Support, E::Bridge, E::Elevator, E::Dynamite, E::ExplosiveTip, E::ProspectorBot,
                   E::Teleporter, E::Parachute, E::O2Refill, E::FuelRefill, E::HelmetSpike, E::O2Station,
                   E::FuelStation, E::Store, E::EnergyDrink, E::ArtifactRadar})
        inventory->Row(item).num = 5;
    // The saw is counted in uses, so it needs at least five for its sell button; 10 are two saws.
    inventory->Row(E::Saw).num = 10;
    shop->ShowShopMenu();
    ExpectButtonsOnScreenApart("ShopWindow", "items");
    ASSERT_TRUE(Press("ShopWindow/UpgradesTabButton"));
    ExpectButtonsOnScreenApart("ShopWindow", "upgrades");
    ASSERT_TRUE(Press("ShopWindow/SpecialTabButton"));
    ExpectButtonsOnScreenApart("ShopWindow", "special");
    shop->HideShopMenu();
    // The statistics window is measured by itself after the shop has closed, here without the half
    // pixel of tolerance.
    stats->ShowStatsWindow();
    const Rect window = stats->statsWindow->GetComponent<RectTransform>()->screenRect();
    EXPECT_TRUE(window.x >= 0 && window.y >= 0 && window.xMax() <= GetParam().width && window.yMax() <= GetParam().height);
}

// The sizes run from narrow to very wide and include an upright window of 720 by 1280, where the
// rows have the least width.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopLayout,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{1024, 768},
                                           ScreenSize{800, 600}, ScreenSize{2560, 1080}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace lodestar
