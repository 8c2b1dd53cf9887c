#pragma once

#include "movement/RaycastCharacterInput.h"
#include "platform/core/Ref.h"

namespace lodestar {

class CharacterTouchControls;
class MineManager;
class RaycastCharacterController;

// The look-only scene "MinerDigging": once the loading scene's Meteor mine is built, the game's miner
// with its whole player hub is put on the respawn pad with the level camera behind it, and this input
// works the controls like a player would: it digs a shaft straight down, then a tunnel to the right, so
// every tile that breaks was struck by the swing's own animation events. Then the player's own controls
// (and keys) take over.
class MinerDiggingDirector : public RaycastCharacterInput {
public:
    Ref<MineManager> mine;

    void Update() override;

private:
    void BuildMiner();
    Ref<RaycastCharacterController> controller_;
    Ref<CharacterTouchControls> player_;
    // Seconds since the miner was put down.
    float time_ = -1.0f;
};

}  // namespace lodestar
