#include "scenes/MineToolsBuilder.h"

#include "mine/TeleportSurface.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/PlayerInventory.h"
#include "player/PlayerManager.h"
#include "scenes/MineSceneTemplates.h"
#include "scenes/PlayerSceneTemplates.h"
#include "ui/UIManager_HUD.h"

namespace lodestar {

TeleportSurface* MineToolsBuilder::AddTo(PlayerManager& player, UIManager_HUD& hud) {
    // The inventory moves the pad to its place at its start, once the mine's respawn point is known.
    TeleportSurface* pad = MineSceneTemplates::BuildTeleportSurface(Vector3::zero(), &hud);
    if (PlayerInventory* inventory = player.GetComponent<PlayerInventory>()) inventory->surfaceTeleporter = pad->gameObject();
    PlayerSceneTemplates::AddEnergyDrinkEffect(hud.transform());
    return pad;
}

}  // namespace lodestar
