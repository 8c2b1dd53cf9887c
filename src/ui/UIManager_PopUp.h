#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

#include <deque>
#include <string>

namespace lodestar {

class GameObject;
class Text;

// The level's small windows: the message pop-up, which shows queued texts one at a time as a modal
// screen; the daily-reward panel, opened and closed on the reward package's events; the info pop-up
// over the shop; and the not-enough-credits notice. Producers hand in finished, localised texts.
class UIManager_PopUp : public Singleton<UIManager_PopUp> {
public:
    // Ready before PlayerManager (10) starts, which queues the level's first messages.
    static constexpr int kExecutionOrder = 0;

    Ref<GameObject> popUpWindow;
    Ref<Text> popUpText;
    Ref<GameObject> infoPopUpWindow;
    Ref<Text> infoText;
    Ref<GameObject> creditsPopUpWindow;
    // Messages waiting, oldest first. It exists from the manager's creation, so a message queued
    // before its start is kept.
    std::deque<std::string> messageQueue;
    // A message or the daily-reward panel is open; the ability buttons wait for it to close.
    bool popupShowing = false;
    bool rewardsPopupShowing = false;
    // The panel was asked for while a message was open; it opens when the last message closes.
    bool rewardsTriedToShow = false;
    Ref<GameObject> panelDailyReward;
    bool infoPopupShowing = false;

    // Shown at once unless a window is open; otherwise it waits its turn.
    void AddToMessageQueue(const std::string& text);
    // The next queued message; leaves the map first.
    void ShowPopUp();
    // The message's OK button.
    void HidePopUp();
    // The daily-reward package's show and close events; never in the tutorial or a challenge level.
    void ShowDailyRewardsPopUp();
    void HideDailyRewardsPopUp();
    // The shop's description texts; a second one while one is shown is dropped.
    void ShowInfo(const std::string& text);
    void ShowInfoPopUp();
    void HideInfoPopUp();
    // It keeps no flag, so a second refusal plays the sound again.
    void ShowCreditsPopUp();
    void HideCreditsPopUp();

private:
    // The modal steps every window of the slot takes.
    void CloseOverControls();
    void ReopenControls();
};

}  // namespace lodestar
