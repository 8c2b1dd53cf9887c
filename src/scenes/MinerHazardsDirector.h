#pragma once

#include "movement/RaycastCharacterInput.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/TileIndex.h"

namespace lodestar {

class CharacterTouchControls;
class ElevatorPlatform;
class MineManager;
class RaycastCharacterController;

// The look-only scene "MinerHazards": in the loading scene's Meteor mine a falling stone is set over a
// small chamber beside the bottom of the start area's elevator shaft, and the game's miner with its
// whole player hub and health starts in the chamber with the level camera behind it. This input works
// the controls like a player would: it digs up under the stone, which trembles, falls and kills the
// miner; the ragdoll rests and the clone comes back on the respawn pad; then it walks to the shaft,
// waits for the car, rides it down to the bottom and up again. Then the player's own controls (and
// keys) take over. Each step is logged, so a headless run tells the story.
class MinerHazardsDirector : public RaycastCharacterInput {
public:
    Ref<MineManager> mine;

    void Update() override;

private:
    enum class Step { Settle, DigUp, AwaitDeath, AwaitRespawn, WalkToShaft, AwaitCar, Board, RideDown, Rest, RideUp, Done };

    void BuildMiner();
    // The start area's shaft and the chamber beside its bottom; false when the mine has no shaft.
    bool PrepareChamber();
    void Go(Step next, const char* what);
    bool CarStoppedAt(float height) const;

    Ref<RaycastCharacterController> controller_;
    Ref<CharacterTouchControls> player_;
    Ref<ElevatorPlatform> car_;
    TileIndex shaftTop_{-1, -1};
    TileIndex chamber_;
    Step step_ = Step::Settle;
    // Seconds in the current step; -1 until the miner is put down.
    float time_ = -1.0f;
};

}  // namespace lodestar
