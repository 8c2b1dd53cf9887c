#pragma once

namespace lodestar {

class DailyReward;
class UIManager_HUD;
class UIManager_Inventory;
class UIManager_PopUp;
class UIManager_Shop;

// The level's screens, as the level scene adds them.
struct LevelScreens {
    UIManager_HUD* hud = nullptr;
    UIManager_Inventory* inventory = nullptr;
    UIManager_PopUp* popUp = nullptr;
    UIManager_Shop* shop = nullptr;
    DailyReward* dailyReward = nullptr;
};

// Builds the heads-up display (read-outs, both control schemes, context buttons, the box-reward
// question, the placement buttons on their world canvas), the inventory bar, the message, info and
// not-enough-credits windows and the daily-reward panel, with every control bound to its handler.
// The handlers find the character's touch controls, the player's inventory and the level camera when
// pressed, so the level may build those before or after. The level links the hub's ability buttons
// (PlayerManager::JumpButton, JetpackButton, MiningLaserButton) to the display's, and picks the
// control scheme at its start (ShowLevelControlScheme). Name paths of the buttons are in the README.
LevelScreens BuildLevelScreens();

}  // namespace lodestar
