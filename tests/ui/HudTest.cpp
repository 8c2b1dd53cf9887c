/*
 * Tests the display in a running level: its read-outs, the choice of control scheme, the jetpack
 * switch, the launch button and the names of the widgets. The tests set state on the player's
 * parts, the level manager or the saved keys, then run a frame, call the display or press a button
 * by its path. Results are read from the widgets, from the saved keys and, for launches, from a
 * recorder that stands in for the analytics service. Start() comes before the display is used, and
 * the launch tests add the recorder before Start().
 */
#include "LevelScreensWorld.h"

#include "game/SaveKeys.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scrollbar.h"
#include "ui/LevelControlScheme.h"

namespace lodestar {
namespace {

// Adds nothing to the shared world; it gives these tests a group name of their own.
class Hud : public LevelScreensWorld {};

TEST_F(Hud, TheReadOutsFollowThePlayerEveryFrame) {
    Start();
    for (int i = 0; i < 7; ++i) backpack->backpackList.push_back(TileOre_ENUM::Iron);
    backpack->currBackpackSize = 15;
    inventory->cash = 1250;
    // The bars show a fraction of the current tank and not an amount, so a quarter of the O2 tank
    // must read 0.25 whatever its size.
    o2->O2Remaining = 0.25f * o2->currO2TankSize;
    fuel->fuelRemaining = 0.5f * fuel->currFuelTankSize;
    // One frame is enough, because the display copies these values itself and nothing has to
    // announce a change.
    Frames(1);
    EXPECT_EQ(hud->backpackText->text, "7/15");
    EXPECT_EQ(hud->moneyText->text, "1250");
    EXPECT_FLOAT_EQ(hud->o2Bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(hud->fuelBar->size(), 0.5f);
    // The texts and bars are the ones inside the four panels.
    EXPECT_EQ(hud->backpackText->gameObject()->transform()->parent()->gameObject(), hud->backpackHUD.get());
    EXPECT_EQ(hud->fuelBar->transform()->parent()->gameObject(), hud->fuelHUD.get());
}

TEST_F(Hud, TheLevelStartsWithTheSchemeTheDeviceChose) {
    Start();
    // A new device: auto-mine is saved on and the joystick shown.
    ShowLevelControlScheme(*hud);
    // No key exists at the start, so the function both picks the joystick and writes the auto-mine
    // key.
    EXPECT_EQ(SaveKeys::tapControlsAutoMine.LoadIfPresent(), std::optional<bool>(true));
    EXPECT_FALSE(hud->tapControls);
    EXPECT_TRUE(Usable(hud->MineButton));
    EXPECT_TRUE(hud->MovementJoystick->activated() && hud->MovementJoystick->visible());
    EXPECT_FALSE(Shown(hud->tapControlButton));

    // Tap controls saved, auto-mine off.
    SaveKeys::tapControls.Save(true);
    SaveKeys::tapControlsAutoMine.Save(false);
    // The scheme is read from the saved keys on each call, so saving and calling again is enough
    // to switch. The saved false is respected here, unlike the absent key above, which became
    // true.
    ShowLevelControlScheme(*hud);
    EXPECT_TRUE(hud->tapControls);
    EXPECT_FALSE(hud->tapAutoMine);
    EXPECT_TRUE(Shown(hud->tapControlButton));
    EXPECT_FALSE(Shown(hud->AutoMineX));
    EXPECT_FALSE(hud->MovementJoystick->visible());

    // The tap scheme's mine button flips auto-mine and keeps the choice.
    hud->ToggleAutoMine();
    EXPECT_TRUE(hud->tapAutoMine);
    EXPECT_TRUE(Shown(hud->AutoMineX));
    EXPECT_EQ(SaveKeys::tapControlsAutoMine.LoadIfPresent(), std::optional<bool>(true));

    // The tutorial always starts with the joystick and auto-mine saved on.
    SaveKeys::tapControlsAutoMine.Save(false);
    // The tap scheme is still saved from above, so getting the joystick shows that the tutorial
    // overrides the player's choice. It also overwrites the auto-mine key, set to false just
    // before, with true.
    levels->tutorialLevel = true;
    ShowLevelControlScheme(*hud);
    EXPECT_FALSE(hud->tapControls);
    EXPECT_TRUE(hud->MovementJoystick->visible());
    EXPECT_EQ(SaveKeys::tapControlsAutoMine.LoadIfPresent(), std::optional<bool>(true));
}

TEST_F(Hud, TheJetpackIsForcedOffOnScreenAndInTheControls) {
    Start();
    // The jetpack's state is held twice, as the toggle in the touch controls and as the image on
    // the display. Both are switched on here because ForceJetpackOff() has to clear both; one left
    // on would make the screen and the controls disagree.
    touch->SetJetpackToggleOn(true);
    hud->SetJetpackImage(true);
    hud->ForceJetpackOff();
    EXPECT_FALSE(Shown(hud->JetpackOn));
    EXPECT_FALSE(touch->jetpackToggleOn());
}

TEST_F(Hud, LaunchingSavesTheWayBackAndReportsTheWorld) {
    auto* analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    Start();
    player->playerStats.totalTilesMined = 321;
    player->playerStats.totalCashEarned = 4000;
    player->playerStats.totalCashSpent = 1500;
    // The event reports the level by its name, so Moon must arrive as the text "Moon".
    levels->currentLevel = Moon;
    hud->ShowLaunchButton();
    ASSERT_TRUE(Press("LaunchButton"));
    EXPECT_TRUE(levels->levelSelectScreen);
    // The flag is saved as well as set in memory.
    EXPECT_EQ(SaveKeys::levelSelect.LoadIfPresent(), std::optional<bool>(true));
    // ASSERT is needed here, since the lines below index the first event.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "PlayerProgress");
    EXPECT_EQ(analytics->events[0].data,
              (AnalyticsData{{"level", std::string("Moon")}, {"blocksMined", int64_t{321}},
                             {"cashEarned", int64_t{4000}}, {"cashSpent", int64_t{1500}}}));
}

// The press loads the level select and frees the screens, so each launch gets a fresh level.
TEST_F(Hud, LaunchingFromTheTutorialCountsItCleared) {
    auto* analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    Start();
    // The tutorial flag swaps the event: a launch sends "Tutorial" with completed set in place of
    // "PlayerProgress", and also saves the key that marks the tutorial as cleared.
    levels->tutorialLevel = true;
    hud->ShowLaunchButton();
    ASSERT_TRUE(Press("LaunchButton"));
    EXPECT_EQ(SaveKeys::tutorialCleared.LoadIfPresent(), std::optional<bool>(true));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "Tutorial");
    EXPECT_EQ(analytics->events[0].data, (AnalyticsData{{"started", true}, {"droppedOut", false},
                                                        {"appClosed", false}, {"completed", true}}));
}

TEST_F(Hud, LaunchingFromAChallengeLevelReportsNothing) {
    auto* analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    Start();
    levels->challengeLevel = true;
    hud->ShowLaunchButton();
    ASSERT_TRUE(Press("LaunchButton"));
    // The recorder was in place before the launch, so an empty list means that no event was sent.
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(Hud, EveryButtonOfTheScreensHasItsNamePath) {
    Start();
    // The README lists these for scripts' "press".
    const char* paths[] = {
        "MapButton", "PauseButton", "InventoryButton", "MineButton", "JumpButton", "JetpackButton",
        "MiningLaserButton", "ElevatorUpButton", "ElevatorDownButton", "MovementJoystick", "TapControlButton",
        "TeleportSurfaceButton", "TeleportNodeButton", "ShopButton", "SaveButton", "LaunchButton", "OpenButton",
        "RewardButton", "RewardPopup/Panel/YesButton", "RewardPopup/Panel/NoButton",
        "PlacementCanvas/SawLeftButton", "PlacementCanvas/SawRightButton", "PlacementCanvas/SawUpButton",
        "PlacementCanvas/SawDownButton", "PlacementCanvas/SawCenterButton", "PlacementCanvas/BridgeLeftButton",
        "PlacementCanvas/BridgeCenterButton", "PlacementCanvas/BridgeRightButton",
        "PlacementCanvas/ElevatorLeftButton", "PlacementCanvas/ElevatorCenterButton",
        "PlacementCanvas/ElevatorRightButton", "InventoryBkg/LadderButton", "InventoryBkg/SupportButton",
        "InventoryBkg/BridgeButton", "InventoryBkg/ElevatorButton", "InventoryBkg/SawButton",
        "InventoryBkg/ExplosiveTipButton", "InventoryBkg/DynamiteButton", "InventoryBkg/ProspectorBotButton",
        "InventoryBkg/TeleporterButton", "InventoryBkg/ArtifactRadarButton", "InventoryBkg/O2RefillButton",
        "InventoryBkg/FuelRefillButton", "InventoryBkg/O2StationButton", "InventoryBkg/FuelStationButton",
        "InventoryBkg/StoreButton", "InventoryBkg/EnergyDrinkButton", "InventoryBkg/RunningShoesButton",
        "InventoryBkg/FloppyDiskButton", "InventoryBkg/GodModeButton", "InventoryBkg/InfFuelButton",
        "InventoryBkg/SuicideButton", "PopUpWindow/Panel/OKButton", "InfoPopUpWindow/Panel/CloseButton",
        "CreditsPopUpWindow/Panel/CloseButton", "PanelDailyReward/Panel/CloseButton"};
    // Each path is looked up with EXPECT, so one run names all the paths that are not found.
    // Renaming or moving a widget breaks its path, and with it the Press() calls and scripts that
    // use it.
    for (const char* path : paths) EXPECT_NE(EventSystem::FindWidget(path), nullptr) << path;
    // The shop's button is the display's store button.
    EXPECT_EQ(screens.shop->shopButton.get(), hud->StoreButton.get());
}

}  // namespace
}  // namespace lodestar
