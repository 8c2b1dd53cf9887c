#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tilemap/TileIndex.h"

namespace lodestar {

class EnergyDrinkEffect;
class GameObject;
class MineManager;
class PlayerManager;
class RaycastCharacterInput;
class TeleportSurface;

// The look-only scene "MineToolsPreview": the loading scene's generated mine, where the miner shows
// the tools in turn on a timeline, through the game's own operations, in a room dug under the ground
// beside the facilities: a dynamite charge counts down at the room's far end and blasts a crater (0.5
// to 5.5 s), the laser shoots three shots down and a charged one to the left (6 to 10.5 s), a
// prospector bot lights the fog down the tunnel (11.5 s), the jetpack lifts him up his hole (12.5 s),
// an energy drink pulses the screen (15 to 18.5 s), and the teleporter takes him from its pad to a node
// in the tunnel and back (20.5 and 22 s). Once the mine is built it adds the miner, the camera and the
// screen, as the level scene comes in only after the mine.
class MineToolsPreview : public Component {
public:
    Ref<MineManager> mine;

    void Update() override;

private:
    void BuildView();
    Routine Show();
    // Turns him left or right without a step to speak of.
    Routine Face(float x);
    // Holds the laser button with the stick up, down or level until the miner aims; the caller lets go.
    Routine Aim(float y);

    bool built_ = false;
    TileIndex start_;
    Ref<PlayerManager> player_;
    Ref<GameObject> character_;
    Ref<RaycastCharacterInput> input_;
    Ref<EnergyDrinkEffect> drink_;
    Ref<TeleportSurface> pad_;
};

}  // namespace lodestar
