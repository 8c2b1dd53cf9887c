/*
 * Settles a level's starting controls from the saved settings, storing the auto-mine default on
 * the way.
 */
#include "ui/LevelControlScheme.h"

#include "game/LevelManager.h"
#include "game/SaveKeys.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

void ShowLevelControlScheme(UIManager_HUD& hud) {
    LevelManager* levels = LevelManager::lm.get();
    if (levels != nullptr && levels->tutorialLevel) {
        SaveKeys::tapControlsAutoMine.Save(true);
        hud.ShowJoystickControls(true);
        return;
    }
    // Comes before the Load below and writes only when nothing is stored, so a saved "off"
    // survives.
    if (!SaveKeys::tapControlsAutoMine.Exists()) SaveKeys::tapControlsAutoMine.Save(true);
    if (SaveKeys::tapControls.Load()) {
        hud.ShowTapControls(SaveKeys::tapControlsAutoMine.Load(), true);
        return;
    }
    hud.ShowJoystickControls(true);
}

}  // namespace lodestar
