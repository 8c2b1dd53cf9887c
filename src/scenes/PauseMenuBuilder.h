#pragma once

namespace lodestar {

class UIManager_HUD;
class UIManager_PauseMenu;

// The level's pause screen, options window, quit question and game-service windows (achievements,
// leaderboards, the player's profile) on a canvas of their own over the display and the shop, under
// the message pop-ups. The display's pause button opens the pause screen; the manager's start picks
// the level's control scheme. Name paths of the buttons are in the README.
class PauseMenuBuilder {
public:
    static UIManager_PauseMenu* AddTo(UIManager_HUD& hud);
};

}  // namespace lodestar
