/*
 * Plays through the message, info, credits and daily reward windows of a level by pressing their
 * buttons, and checks what the player would see and hear. Messages and the reward panel share the
 * flag popupShowing, so one has to wait while the other is open: messages wait in messageQueue, a
 * refused panel is remembered in rewardsTriedToShow. While either is open the controls stay
 * hidden, and they return after the last one closes. The info and credits windows stay outside
 * this exchange. The tests call Start() before they touch a screen.
 */
#include "LevelScreensWorld.h"

#include "platform/core/Paths.h"
#include "platform/services/Settings.h"

namespace lodestar {
namespace {

class MessagePopUps : public LevelScreensWorld {
protected:
    // popupShowing is true for a message and for the panel alike, and rewardsPopupShowing tells
    // the two apart. Both helpers therefore ask for the window and both flags, so a window left
    // active with stale flags does not count as open.
    bool MessageOpen() const { return Shown(popUp->popUpWindow) && popUp->popupShowing && !popUp->rewardsPopupShowing; }
    bool PanelOpen() const { return Shown(popUp->panelDailyReward) && popUp->popupShowing && popUp->rewardsPopupShowing; }
    std::string Message() const { return popUp->popUpText->text; }
    bool PressOk() { return Press("PopUpWindow/Panel/OKButton"); }
    // The controls as the player left them: the map and mine buttons usable, the bar in place.
    bool ControlsBack() const {
        return !hud->UIHidden && Usable(hud->MapButton) && Usable(hud->MineButton) && Shown(hud->InventoryButton) &&
               bar->inventoryShown;
    }
};

TEST_F(MessagePopUps, MessagesOfOneFrameComeOneAfterAnotherAndTheControlsOnlyAfterTheLast) {
    Start();
    // Switched on beforehand so that the check below means something: opening a message has to put
    // an active tool away.
    inventory->sawActive = true;
    popUp->AddToMessageQueue("WELCOME");
    popUp->AddToMessageQueue("METEOR");
    popUp->AddToMessageQueue("THE END");
    EXPECT_TRUE(MessageOpen());
    EXPECT_EQ(Message(), "WELCOME");
    // Three messages are queued but one sound has played. The sound belongs to showing a message,
    // not to queueing it, and the count reaches three once the last one is up.
    EXPECT_EQ(Played("PopUp"), 1);
    EXPECT_TRUE(hud->UIHidden);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(inventory->sawActive);
    Frames(2);

    // The new text is read straight after the press, with no frame between, so the OK handler
    // itself has to bring up the next message.
    for (const char* next : {"METEOR", "THE END"}) {
        ASSERT_TRUE(PressOk());
        EXPECT_EQ(Message(), next);
        EXPECT_TRUE(hud->UIHidden) << "between messages the controls stay hidden";
        EXPECT_FALSE(BarShown());
        Frames(1);
    }
    EXPECT_EQ(Played("PopUp"), 3);
    ASSERT_TRUE(PressOk());
    EXPECT_FALSE(popUp->popupShowing);
    EXPECT_FALSE(Shown(popUp->popUpWindow));
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(ControlsBack());
    EXPECT_TRUE(popUp->messageQueue.empty());
}

TEST_F(MessagePopUps, AMessageLeavesTheMapFirstAndClosingRestoresTheControlsOfBeforeTheMap) {
    Start();
    // The save button is up before the map opens. Its return after the message shows that the
    // remembered state is the one from before the map.
    hud->ShowSaveButton();
    camera->MapButtonDown();
    ASSERT_TRUE(camera->mapMode);
    ASSERT_TRUE(Usable(hud->MapButton));
    // Drops what opening the map played, so the exact list below holds just the sounds the message
    // causes.
    ForgetSounds();

    popUp->AddToMessageQueue("THE LAST ARTIFACT");
    EXPECT_FALSE(camera->mapMode);
    EXPECT_TRUE(MessageOpen());
    // The map's sound on leaving, then the message's.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PopUp", "PopUp"}));
    EXPECT_FALSE(Usable(hud->MapButton)) << "a message hides the map button too";
    EXPECT_FALSE(Shown(hud->SaveButton));

    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(ControlsBack());
    EXPECT_TRUE(Shown(hud->SaveButton));
    EXPECT_FALSE(camera->mapMode);
}

TEST_F(MessagePopUps, ThePanelAskedForDuringMessagesOpensRightAfterTheLastOne) {
    Start();
    popUp->AddToMessageQueue("ONE");
    popUp->AddToMessageQueue("TWO");
    screens.dailyReward->Show();
    // The request is remembered, not queued as a message. The last OK opens the panel within the
    // same press, so the controls never come back in between.
    EXPECT_TRUE(popUp->rewardsTriedToShow);
    EXPECT_FALSE(Shown(popUp->panelDailyReward));

    ASSERT_TRUE(PressOk());
    EXPECT_EQ(Message(), "TWO");
    EXPECT_FALSE(Shown(popUp->panelDailyReward)) << "not before the queue is empty";
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(popUp->rewardsTriedToShow);
    EXPECT_TRUE(hud->UIHidden);
    EXPECT_FALSE(BarShown());

    ASSERT_TRUE(Press("PanelDailyReward/Panel/CloseButton"));
    EXPECT_FALSE(popUp->popupShowing);
    EXPECT_FALSE(Shown(popUp->panelDailyReward));
    EXPECT_TRUE(ControlsBack());
}

TEST_F(MessagePopUps, AMessageArrivingUnderThePanelIsShownWhenThePanelCloses) {
    Start();
    screens.dailyReward->Show();
    ASSERT_TRUE(PanelOpen());
    popUp->AddToMessageQueue("FIRST DEATH");
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(Shown(popUp->popUpWindow));
    // The OK handler belongs to messages; with the panel open it does nothing.
    popUp->HidePopUp();
    EXPECT_TRUE(PanelOpen());

    screens.dailyReward->Close();
    EXPECT_TRUE(MessageOpen()) << "the waiting message needs no further message to show";
    EXPECT_EQ(Message(), "FIRST DEATH");
    EXPECT_TRUE(hud->UIHidden);
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(ControlsBack());
}

TEST_F(MessagePopUps, NoPanelInTheTutorialOrAChallengeLevelNorItsCloseEvent) {
    Start();
    // One flag is set per pass, so the tutorial and the challenge level each have to refuse the
    // panel alone. The refusal also leaves rewardsTriedToShow false, or the panel would turn up
    // later.
    for (bool tutorial : {true, false}) {
        levels->tutorialLevel = tutorial;
        levels->challengeLevel = !tutorial;
        screens.dailyReward->Show();
        EXPECT_FALSE(popUp->popupShowing);
        EXPECT_FALSE(Shown(popUp->panelDailyReward));
        EXPECT_FALSE(popUp->rewardsTriedToShow);
    }
    // A panel opened in a normal level ignores a close event once the level counts as a tutorial.
    levels->tutorialLevel = levels->challengeLevel = false;
    screens.dailyReward->Show();
    levels->tutorialLevel = true;
    screens.dailyReward->Close();
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Played("PopUp"), 1);
}

TEST_F(MessagePopUps, TheOkHandlerWithoutAMessageDoesNothing) {
    Start();
    popUp->HidePopUp();
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Played("PopUp"), 0);
    // A message closed twice restores the controls once.
    hud->ShowSaveButton();
    popUp->AddToMessageQueue("HELLO");
    popUp->HidePopUp();
    // Hidden between the two closes: if the second call restored the remembered controls again,
    // this button would reappear.
    hud->HideSaveButton();
    popUp->HidePopUp();
    EXPECT_FALSE(Shown(hud->SaveButton));
    EXPECT_TRUE(ControlsBack());
}

TEST_F(MessagePopUps, InfoTextsAndTheCreditsNotice) {
    Start();
    popUp->ShowInfo("LADDER INFO");
    popUp->ShowInfo("SUPPORT INFO");
    EXPECT_TRUE(Shown(popUp->infoPopUpWindow));
    EXPECT_EQ(popUp->infoText->text, "LADDER INFO") << "a second text while one is shown is dropped";
    EXPECT_EQ(Played("PopUp"), 1);
    EXPECT_FALSE(hud->UIHidden) << "the info window takes no part in the modal steps";
    ASSERT_TRUE(Press("InfoPopUpWindow/Panel/CloseButton"));
    EXPECT_FALSE(popUp->infoPopupShowing);
    EXPECT_FALSE(Shown(popUp->infoPopUpWindow));
    // Closing an info window that is already closed must not block the next text.
    popUp->HideInfoPopUp();
    popUp->ShowInfo("SUPPORT INFO");
    EXPECT_EQ(popUp->infoText->text, "SUPPORT INFO");

    // No flag: each refusal plays again and leaves the window open.
    ForgetSounds();
    popUp->ShowCreditsPopUp();
    popUp->ShowCreditsPopUp();
    EXPECT_EQ(Played("PopUp"), 2);
    EXPECT_TRUE(Shown(popUp->creditsPopUpWindow));
    ASSERT_TRUE(Press("CreditsPopUpWindow/Panel/CloseButton"));
    EXPECT_FALSE(Shown(popUp->creditsPopUpWindow));
}

TEST_F(MessagePopUps, TheLocalPackageAsksForItsPanelOnceWhenTheSettingsSaySo) {
    // Off by default: nothing opens.
    Start();
    Frames(3 * 60);
    EXPECT_FALSE(popUp->popupShowing);

    // On, with a delay: a fresh package asks once, that many seconds after its start.
    Paths::SetConfigDir(folder.Path());
    // The folder is switched first, then read, and then the two values are set, all before the
    // component that depends on them is created.
    Settings::Reload();
    Settings::SetBool("dailyRewardLocalShow", true);
    Settings::SetFloat("dailyRewardLocalDelay", 1.0f);
    GameObject::Create("DailyReward")->AddComponent<DailyReward>()->onShow.Subscribe([this] { popUp->ShowDailyRewardsPopUp(); });
    // At 60 frames a second, 50 frames are about 0.83 s, short of the delay of 1 s, and the 20
    // after them bring it to about 1.17 s, just past it.
    Frames(50);
    EXPECT_FALSE(popUp->popupShowing);
    Frames(20);
    EXPECT_TRUE(PanelOpen());
    popUp->HideDailyRewardsPopUp();
    Frames(3 * 60);
    EXPECT_FALSE(popUp->popupShowing);
    Settings::Reload();
}

}  // namespace
}  // namespace lodestar
