#pragma once

namespace lodestar {

class PlayerManager;
class TeleportSurface;
class UIManager_HUD;

// What the level adds for the mine's tools beyond the hub's own laser and the mine's templates: the
// teleporter's surface pad, bound to the display's two teleport buttons and handed to the inventory
// (which stands it beside the respawn point at its start and shows it with the first node), and the
// energy drink's blood-shot overlays under the display's controls.
class MineToolsBuilder {
public:
    static TeleportSurface* AddTo(PlayerManager& player, UIManager_HUD& hud);
};

}  // namespace lodestar
