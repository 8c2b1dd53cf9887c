/*
 * Applies the control scheme to the HUD once at start, and does nothing if there is no HUD
 * instance.
 */
#include "scenes/LevelControlsAtStart.h"

#include "player/PlayerManager.h"
#include "ui/LevelControlScheme.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

// Stops the build if a changed order would run this before the HUD or after the player hub.
static_assert(LevelControlsAtStart::kExecutionOrder > UIManager_HUD::kExecutionOrder &&
              LevelControlsAtStart::kExecutionOrder < PlayerManager::kExecutionOrder);

void LevelControlsAtStart::Start() {
    if (UIManager_HUD* hud = Singleton<UIManager_HUD>::Instance()) ShowLevelControlScheme(*hud);
}

}  // namespace lodestar
