#include "LevelScreensWorld.h"

#include "ui/LevelControlScheme.h"

namespace lodestar {
namespace {

// What the player sees of the display, to compare before a window and after it.
struct ControlsSeen {
    bool mine, map, mapText, joystick, tapSurface, jetpack, jetpackOn, jump, laser, pause, elevatorUp, inventory;
    bool teleportSurface, teleportNode, store, save, launch, reward, open;
    bool operator==(const ControlsSeen&) const = default;
};

class HudHideShow : public LevelScreensWorld {
protected:
    ControlsSeen Seen() const {
        return {Usable(hud->MineButton),        Usable(hud->MapButton),          Shown(hud->MapButtonText),
                hud->MovementJoystick->activated() && hud->MovementJoystick->visible() &&
                    hud->MovementJoystick->enableXAxis,
                Shown(hud->tapControlButton),   Usable(hud->JetpackButton),     Shown(hud->JetpackOn),
                Usable(hud->JumpButton),        Usable(hud->MiningLaserButton), Usable(hud->PauseButton),
                Shown(hud->ElevatorUpButton),   Shown(hud->InventoryButton),    Shown(hud->TeleportSurfaceButton),
                Shown(hud->TeleportNodeButton), Shown(hud->StoreButton),        Shown(hud->SaveButton),
                Shown(hud->LaunchButton),       Shown(hud->rewardButton),       Shown(hud->OpenButton)};
    }
    bool NothingButTheMap() const {
        ControlsSeen seen = Seen();
        return seen == ControlsSeen{false, seen.map, seen.mapText, false, false, false, false, false, false, false,
                                    false, false, false, false, false, false, false, false, false};
    }
    // A character on the surface teleporter next to a store with its jetpack latched, riding an
    // elevator car, in the joystick scheme.
    void BusyCharacter() {
        ShowLevelControlScheme(*hud);
        inventory->Row(InventoryItem_Enum::JetPack).num = 1;
        player->ActivateJetpack();
        hud->SetJetpackImage(true);
        hud->ShowElevatorButton();
        hud->ShowTeleportSurfaceButton();
        screens.shop->ShowShopButton();
    }
};

TEST_F(HudHideShow, AMessageOverTheMapAndThePanelOverTheMapGiveEveryControlBack) {
    Start();
    BusyCharacter();
    const ControlsSeen before = Seen();
    ASSERT_TRUE(before.jetpack && before.jetpackOn && before.elevatorUp && before.teleportSurface && before.store);

    // The map keeps its own button; a message leaves the map and hides that too.
    camera->MapButtonDown();
    EXPECT_TRUE(NothingButTheMap());
    EXPECT_TRUE(Seen().map);
    popUp->AddToMessageQueue("FIRST DEATH");
    EXPECT_TRUE(NothingButTheMap());
    EXPECT_FALSE(Seen().map);
    popUp->HidePopUp();
    EXPECT_EQ(Seen(), before);

    // The daily-reward panel opens over the map without leaving it: the map button goes with the
    // panel and comes back with it, the rest only when the map closes too.
    camera->MapButtonDown();
    screens.dailyReward->Show();
    ASSERT_TRUE(camera->mapMode);
    EXPECT_FALSE(Seen().map);
    screens.dailyReward->Close();
    EXPECT_TRUE(hud->UIHidden);
    EXPECT_TRUE(NothingButTheMap());
    EXPECT_TRUE(Seen().map && Seen().mapText);
    EXPECT_FALSE(BarShown());
    camera->MapButtonDown();
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_EQ(Seen(), before);
    EXPECT_TRUE(BarShown());
}

TEST_F(HudHideShow, RequestsWhileHiddenChangeWhatComesBack) {
    Start();
    BusyCharacter();
    hud->ShowSaveButton();
    hud->HideUIControls(true);
    // Leaving the station and the store, reaching a box and a rocket, and dying, behind a window.
    hud->HideSaveButton();
    screens.shop->HideShopButton();
    GameObject* box = GameObject::Create("Box");
    hud->ShowOpenButton(box);
    hud->ShowLaunchButton();
    hud->HideTeleportSurfaceButton();
    EXPECT_TRUE(NothingButTheMap());
    EXPECT_EQ(hud->boxGO.get(), box);
    // Elevator requests are ignored while hidden.
    hud->HideElevatorButton();

    hud->ShowUIControls();
    ControlsSeen seen = Seen();
    EXPECT_FALSE(seen.save);
    EXPECT_FALSE(seen.store);
    EXPECT_TRUE(seen.open);
    EXPECT_TRUE(seen.launch);
    EXPECT_FALSE(seen.teleportSurface);
    EXPECT_TRUE(seen.elevatorUp);
    // And while shown they change the screen at once.
    hud->HideOpenButton();
    EXPECT_FALSE(Shown(hud->OpenButton));
    EXPECT_EQ(hud->boxGO.get(), nullptr);
}

TEST_F(HudHideShow, AbilityButtonsComeBackOnlyForWhatIsOwned) {
    Start();
    ShowLevelControlScheme(*hud);
    hud->HideUIControls(true);
    inventory->Row(InventoryItem_Enum::Jump).num = 1;
    inventory->Row(InventoryItem_Enum::MiningLaser).num = 1;
    hud->ShowUIControls();
    EXPECT_TRUE(Usable(hud->JumpButton));
    EXPECT_TRUE(Usable(hud->MiningLaserButton));
    EXPECT_FALSE(Usable(hud->JetpackButton));
    EXPECT_TRUE(Usable(hud->PauseButton));
    EXPECT_TRUE(Shown(hud->PauseButtonImg1) && Shown(hud->PauseButtonImg2));
}

TEST_F(HudHideShow, PauseOnTheSurfaceTeleporterBringsItsButtonBackAndTheNodeOnlyIfShown) {
    Start();
    hud->ShowTeleportSurfaceButton();
    hud->HideUIControls(true);
    hud->ShowUIControls();
    EXPECT_TRUE(Shown(hud->TeleportSurfaceButton));
    EXPECT_FALSE(Shown(hud->TeleportNodeButton));
    hud->ShowTeleportNodeButton();
    hud->HideUIControls(true);
    hud->ShowUIControls();
    EXPECT_TRUE(Shown(hud->TeleportNodeButton));
}

TEST_F(HudHideShow, HidingStopsTheCharacterInEitherScheme) {
    Start();
    // Tap scheme: the tracked finger is let go.
    hud->ShowTapControls(true, true);
    touch->touchID = 3;
    touch->SetX(1.0f);
    touch->SetMineButtonDown(true);
    hud->HideUIControls(true);
    EXPECT_EQ(touch->touchID, -1);
    EXPECT_EQ(touch->x(), 0.0f);
    EXPECT_FALSE(touch->mineButtonDown());
    EXPECT_FALSE(Shown(hud->tapControlButton));
    EXPECT_FALSE(Shown(hud->AutoMineX));
    hud->ShowUIControls();
    EXPECT_TRUE(Shown(hud->tapControlButton));
    EXPECT_TRUE(Shown(hud->AutoMineX));
    EXPECT_FALSE(hud->MovementJoystick->visible()) << "the tap scheme keeps the stick away";

    // Joystick scheme: the stick's move ends.
    hud->ShowJoystickControls(true);
    touch->SetX(-1.0f);
    touch->SetY(1.0f);
    hud->HideUIControls(true);
    EXPECT_EQ(touch->x(), 0.0f);
    EXPECT_EQ(touch->y(), 0.0f);
    EXPECT_FALSE(hud->MovementJoystick->enableXAxis || hud->MovementJoystick->enableYAxis);
    hud->ShowUIControls();
    EXPECT_TRUE(hud->MovementJoystick->enableXAxis && hud->MovementJoystick->enableYAxis);
}

TEST_F(HudHideShow, ASchemeChosenBehindTheControlsTakesEffectWhenTheyReturn) {
    Start();
    ShowLevelControlScheme(*hud);
    ASSERT_FALSE(hud->tapControls);
    hud->HideUIControls(true);
    hud->ShowTapControls(false, false);
    EXPECT_FALSE(Shown(hud->tapControlButton));
    hud->ShowUIControls();
    EXPECT_TRUE(Shown(hud->tapControlButton));
    EXPECT_FALSE(hud->MovementJoystick->visible());
    EXPECT_FALSE(Shown(hud->AutoMineX));

    hud->HideUIControls(true);
    hud->ShowJoystickControls(false);
    hud->ShowUIControls();
    EXPECT_FALSE(Shown(hud->tapControlButton));
    EXPECT_TRUE(hud->MovementJoystick->visible() && hud->MovementJoystick->activated());
}

TEST_F(HudHideShow, TheTapSurfaceWaitsForTheMapToClose) {
    Start();
    hud->ShowTapControls(false, true);
    camera->MapButtonDown();
    touch->touchID = 2;
    // Death in map mode: the surface is only remembered, and the finger is let go.
    hud->ShowTapButton(false);
    EXPECT_EQ(touch->touchID, -1);
    EXPECT_FALSE(Shown(hud->tapControlButton));
    EXPECT_TRUE(hud->tapControlBtnActivePrev);
    camera->MapButtonDown();
    EXPECT_TRUE(Shown(hud->tapControlButton));
    // Outside the map, death hides it and respawn shows it; in the joystick scheme it stays away.
    hud->ShowTapButton(false);
    EXPECT_FALSE(Shown(hud->tapControlButton));
    hud->ShowTapButton(true);
    EXPECT_TRUE(Shown(hud->tapControlButton));
    hud->ShowJoystickControls(true);
    hud->ShowTapButton(true);
    EXPECT_FALSE(Shown(hud->tapControlButton));
}

}  // namespace
}  // namespace lodestar
