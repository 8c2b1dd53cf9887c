#pragma once

namespace lodestar {

class UIManager_HUD;

// The control scheme a level starts with, chosen from the device settings as the pause menu's start
// chooses it: tap controls with the saved auto-mine choice when "tapControls" is saved true, else the
// joystick. The tutorial always starts with the joystick and saves auto-mine on; a first start saves
// auto-mine on too.
void ShowLevelControlScheme(UIManager_HUD& hud);

}  // namespace lodestar
