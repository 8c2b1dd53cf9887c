/*
 * Works a built level's inventory bar through button presses and direct calls, then checks its
 * labels, position, item modes, sounds and deaths. Start() has to come first in a test: it steps
 * the first frame, closes the welcome messages and forgets the sounds made so far. After that a
 * test writes counts and flags straight into the inventory, player or controller, presses a button
 * or calls UpdateUI(), and reads the result. Deaths go to the fixture's RecordingHealth, which
 * only stores the ragdoll flag.
 */
#include "LevelScreensWorld.h"

#include "movement/CharacterState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;

class InventoryBar : public LevelScreensWorld {
protected:
    float BarY() const { return bar->inventoryBkg->anchoredPosition.y; }
    // Reads the text on display; a label also has a key, so one with key "Game/ON" reads "ON"
    // here.
    static std::string Shows(const Ref<Text>& label) { return label->shownText(); }
};

TEST_F(InventoryBar, EveryLabelShowsItsItem) {
    Start();
    struct Row {
        E item;
        // A pointer to member lets one table drive both the loop that sets counts and the loop
        // that reads labels.
        Ref<Text> UIManager_Inventory::*label;
    };
    const Row counted[] = {
        {E::Ladder, &UIManager_Inventory::ladderCountText},
        {E::Support, &UIManager_Inventory::supportCountText},
        {E::Bridge, &UIManager_Inventory::bridgeCountText},
        {E::Elevator, &UIManager_Inventory::elevatorCountText},
        {E::ExplosiveTip, &UIManager_Inventory::explosiveTipCountText},
        {E::ProspectorBot, &UIManager_Inventory::pBotCountText},
        {E::Dynamite, &UIManager_Inventory::dynamiteCountText},
        {E::Teleporter, &UIManager_Inventory::teleporterCountText},
        {E::O2Refill, &UIManager_Inventory::o2RefillCountText},
        {E::FuelRefill, &UIManager_Inventory::fuelRefillCountText},
        {E::O2Station, &UIManager_Inventory::o2StationCountText},
        {E::FuelStation, &UIManager_Inventory::fuelStationCountText},
        {E::Store, &UIManager_Inventory::storeCountText},
        {E::Parachute, &UIManager_Inventory::parachuteCountText},
        {E::HelmetSpike, &UIManager_Inventory::helmetSpikeCountText},
        {E::EnergyDrink, &UIManager_Inventory::energyDrinkCountText},
        {E::ArtifactRadar, &UIManager_Inventory::artifactRadarActiveText},
    };
    int count = 1;
    // The counts run from 2 for the ladder to 18 for the radar. They all differ, so a label tied
    // to another item's row fails.
    for (const Row& row : counted) inventory->Row(row.item).num = ++count;
    bar->UpdateUI();
    // Back to 1, so that the second pass meets the same numbers in the same order.
    count = 1;
    for (const Row& row : counted)
        EXPECT_EQ(Shows(bar->*row.label), std::to_string(++count)) << InventoryItem_EnumName(row.item);

    // The saw counts whole saws, a started one included.
    for (auto [uses, saws] : {std::pair{0, "0"}, {1, "1"}, {5, "1"}, {6, "2"}, {10, "2"}, {11, "3"}}) {
        // Five uses make one saw, rounded up: 5 uses show "1", 6 show "2" and 11 show "3".
        inventory->Row(E::Saw).num = uses;
        bar->UpdateUI();
        EXPECT_EQ(Shows(bar->sawActiveText), saws) << uses << " uses";
    }

    // The switches, in the current language.
    EXPECT_EQ(Shows(bar->runningShoeActiveText), "OFF");
    EXPECT_EQ(Shows(bar->floppyDiskActiveText), "NO");
    EXPECT_EQ(Shows(bar->godModeActiveText), "OFF");
    EXPECT_EQ(Shows(bar->infFuelActiveText), "OFF");
    controller->movement.alwaysRun = true;
    inventory->Row(E::FloppyDisk).num = 1;
    player->godModeActive = true;
    player->infFuelActive = true;
    bar->UpdateUI();
    EXPECT_EQ(Shows(bar->runningShoeActiveText), "ON");
    EXPECT_EQ(Shows(bar->floppyDiskActiveText), "YES");
    EXPECT_EQ(Shows(bar->godModeActiveText), "ON");
    EXPECT_EQ(Shows(bar->infFuelActiveText), "ON");
    // The label holds the translation key, so the switch must pick a key and not write the word
    // itself.
    EXPECT_EQ(bar->godModeActiveText->key, "Game/ON");
}

TEST_F(InventoryBar, TheBarSlidesAndABarPutAwayStaysAwayAroundWindows) {
    Start();
    const float shown = BarY();
    ASSERT_TRUE(Press("InventoryButton"));
    EXPECT_FALSE(bar->inventoryShown);
    // A slide mirrors the height to 6 - y, so a second slide gives 6 - (6 - shown) = shown. An
    // unwanted extra slide therefore always moves the bar to the wrong side, which the checks
    // below rely on.
    EXPECT_FLOAT_EQ(BarY(), 6.0f - shown);
    // The rectangle's y plus its height is its top edge; below zero, no part of the bar is left on
    // the screen.
    EXPECT_LT(bar->inventoryBkg->screenRect().y + bar->inventoryBkg->screenRect().height, 0.0f) << "off the screen";

    // A shop (or any window) opening and closing leaves it away.
    bar->HideInventoryFromShop();
    bar->ShowInventoryFromShop();
    EXPECT_FALSE(bar->inventoryShown);
    EXPECT_FLOAT_EQ(BarY(), 6.0f - shown);

    ASSERT_TRUE(Press("InventoryButton"));
    EXPECT_TRUE(bar->inventoryShown);
    EXPECT_FLOAT_EQ(BarY(), shown);

    // Windows over windows: only the first hide slides, only the last show slides back.
    bar->HideInventoryFromShop();
    bar->HideInventoryFromShop();
    EXPECT_FLOAT_EQ(BarY(), 6.0f - shown);
    // Two hides need two shows. This one matches the inner window, so the bar has to stay away.
    bar->ShowInventoryFromShop();
    EXPECT_FALSE(bar->inventoryShown);
    bar->ShowInventoryFromShop();
    EXPECT_TRUE(bar->inventoryShown);
    EXPECT_FLOAT_EQ(BarY(), shown);
    // A show with nothing hidden does not slide the bar away.
    bar->ShowInventoryFromShop();
    EXPECT_FLOAT_EQ(BarY(), shown);
}

TEST_F(InventoryBar, UseButtonsSoundByTheOutcome) {
    Start();
    // Bridges: none held is refused; one held switches the mode silently, and again off.
    inventory->Row(E::Bridge).num = 0;
    ASSERT_TRUE(Press("InventoryBkg/BridgeButton"));
    // Comparing the whole list also proves that nothing else sounded.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"});
    EXPECT_FALSE(inventory->bridgeActive);
    ForgetSounds();
    inventory->Row(E::Bridge).num = 2;
    ASSERT_TRUE(Press("InventoryBkg/BridgeButton"));
    EXPECT_TRUE(inventory->bridgeActive);
    EXPECT_TRUE(Sounds().empty());
    ASSERT_TRUE(Press("InventoryBkg/BridgeButton"));
    EXPECT_FALSE(inventory->bridgeActive);
    EXPECT_EQ(inventory->Row(E::Bridge).num, 2) << "switching the mode spends nothing";

    // The saw's mode leaves the other two off.
    inventory->Row(E::Elevator).num = 1;
    // The elevator mode is switched on first, so the saw has a mode to turn off; the bridge mode
    // is already off from the steps above.
    inventory->Row(E::Saw).num = 5;
    ASSERT_TRUE(Press("InventoryBkg/ElevatorButton"));
    ASSERT_TRUE(Press("InventoryBkg/SawButton"));
    EXPECT_TRUE(inventory->sawActive);
    EXPECT_FALSE(inventory->elevatorActive);
    EXPECT_TRUE(Sounds().empty());
    inventory->Row(E::Saw).num = 0;
    // Cleared by hand, so that the next press asks to switch the mode on with no saw held, and not
    // to switch it off.
    inventory->sawActive = false;
    ASSERT_TRUE(Press("InventoryBkg/SawButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Negative"});

    // A refill held is used without a sound of the bar's; none held is refused silently too.
    ForgetSounds();
    // Lowered first, so that filling up to the tank's size is a visible change.
    o2->O2Remaining = 10.0f;
    inventory->Row(E::O2Refill).num = 1;
    ASSERT_TRUE(Press("InventoryBkg/O2RefillButton"));
    EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
    EXPECT_EQ(Shows(bar->o2RefillCountText), "0");
    ASSERT_TRUE(Press("InventoryBkg/O2RefillButton"));
    // One entry after two presses: the first used the refill, and the second, at a count of 0,
    // added nothing, not even "Negative".
    EXPECT_EQ(Sounds(), std::vector<std::string>{"O2Refill"});

    // God mode switches and its label follows at once.
    inventory->Row(E::GodMode).num = 1;
    ASSERT_TRUE(Press("InventoryBkg/GodModeButton"));
    EXPECT_TRUE(player->godModeActive);
    // The test makes no UpdateUI() call here; the press itself has to refresh the label.
    EXPECT_EQ(Shows(bar->godModeActiveText), "ON");

    // The dead use nothing.
    ForgetSounds();
    player->playerDead = true;
    // Bridges are held, so a refusal can only come from the player being dead.
    inventory->Row(E::Bridge).num = 2;
    ASSERT_TRUE(Press("InventoryBkg/BridgeButton"));
    EXPECT_FALSE(inventory->bridgeActive);
}

TEST_F(InventoryBar, GivingUpRagdollsInTheAirAndPlaysTheDeathOnTheGround) {
    Start();
    using S = CharacterState;
    // Each state is paired with the ragdoll flag that Die() should receive. JUMPING counts as on
    // the ground here; only the last four states ragdoll.
    const std::pair<S, bool> table[] = {{S::IDLE, false},   {S::WALKING, false},          {S::RUNNING, false},
                                        {S::JUMPING, false}, {S::CLIMBING, false},        {S::AIRBORNE, true},
                                        {S::FALLING, true},  {S::FALLING_PARACHUTE, true}, {S::JETPACK, true}};
    // Runs on through all the rows, as neither the recorded deaths nor the statistic is reset
    // between them.
    int deaths = 0;
    for (auto [state, ragdoll] : table) {
        // A forced state takes hold at the end of the controller's next step.
        controller->ForceSetCharacterState(state);
        Frames(1);
        // Stops the test if the state did not hold, since the flag checked below would then belong
        // to another state.
        ASSERT_EQ(controller->State(), state);
        ForgetSounds();
        // Without this, the message logged for an earlier row would satisfy the check.
        logs.Clear();
        ASSERT_TRUE(Press("InventoryBkg/SuicideButton"));
        // Exactly one death more per press. It is an ASSERT because back() on an empty vector is
        // undefined. The recorded death leaves playerDead alone, so the next row can give up
        // again.
        ASSERT_EQ(health->deaths.size(), static_cast<size_t>(++deaths)) << CharacterStateName(state);
        EXPECT_EQ(health->deaths.back(), ragdoll) << CharacterStateName(state);
        EXPECT_EQ(player->playerStats.totalSuicideDeaths, deaths);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"SuicideDeath"});
        EXPECT_TRUE(logs.Contains("Player killed by suicide!"));
    }

    // Dead or in god mode: nothing, not counted.
    for (bool dead : {true, false}) {
        player->playerDead = dead;
        // Exactly one of the two flags is set in each pass, so each is shown to be enough by
        // itself.
        player->godModeActive = !dead;
        ForgetSounds();
        bar->UseSuicide();
        EXPECT_EQ(health->deaths.size(), static_cast<size_t>(deaths));
        EXPECT_EQ(player->playerStats.totalSuicideDeaths, deaths);
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(InventoryBar, APressedButtonDoesNotStaySelected) {
    Start();
    // Selects the button directly, without a press; one frame must be enough to clear the
    // selection.
    world.events().SetSelectedGameObject(EventSystem::FindWidget("InventoryBkg/LadderButton"));
    Frames(1);
    EXPECT_EQ(world.events().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace lodestar
