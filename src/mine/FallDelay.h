#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class BoxCollider;
class Collider;
class FallingTileLook;
class TileSystem;
class Transform;

// The falling tile of the mine layer: the attached object of a falling stone or a placed ladder. When
// nothing holds it any more it warns, falls cell by cell with its own gravity, carrying the tile's
// entry in the layer along, and lands on the next solid thing; a falling stone kills the character it
// touches unless a helmet spike breaks it first.
class FallDelay : public Component {
public:
    bool isLadder = false;
    bool canKillPlayer = false;
    // Gravity scale.
    float mass = 1.0f;
    // Largest fall speed, units per second.
    float terminalVelocity = 3.0f;
    // Seconds of warning before the fall; below 0.01 there is none.
    float fallDelay = 0.0f;
    // Length of the downward support ray.
    float raycastDist = 0.5f;
    // Dust put under the tile when the warning starts.
    Prefab particleEffectPrefab;
    bool delaying = false;
    bool fall = false;
    // Frames with support seen since the last landing (counts to 3).
    int32_t strikes = 0;
    // Largest time step of one fall step, seconds.
    float maxFrameTime = 0.033f;
    Vector3 velocity;
    // The position at the start of the current frame.
    Vector3 start;
    Ref<Transform> cachedTransform;
    Ref<TileSystem> ts;
    // The cell that holds the tile's entry.
    TileIndex currentTileIndex;
    int32_t raycastLayerMask = -1;
    // The ladder's climbing steps: off while it falls.
    std::vector<Ref<BoxCollider>> LadderStepColliders;
    Prefab LandingParticle;
    bool doFallUpdate = true;
    // The fall began at the object's start: no warning sound then.
    bool startFallUpdate = false;
    SoundHandle fallSound;

    // Switches the component on and asks for the per-frame fall work (the mine manager, when what
    // held the tile went away).
    void Fall();
    // The warning before the fall.
    Routine WaitThenFall(Vector3 pos);
    // One step of the fall.
    void MakeBlockFall();

    void Start() override;
    void Update() override;
    // The kill test runs on every stay, so a stone already touching the character when it starts to
    // fall still counts.
    void OnTriggerStay(Collider& other) override;
    void OnDestroy() override;

private:
    // The cell the object's position stands for, and where the object sits in a cell: its pivot may be
    // off the cell's centre (a placed ladder hangs from the top of its cell).
    TileIndex CellOf(const Vector3& position) const;
    Vector3 CentreOf(TileIndex cell) const;
    bool Supported() const;
    void Land();
    void TrackCell();
    void SetLadderSteps(bool on);
    // The trigger the kill test and the ore lift listen on.
    void SetKillZone(bool on);
    FallingTileLook* Look() const;

    Vector3 pivotOffset_;
    Ref<FallingTileLook> look_;
    Ref<BoxCollider> killZone_;
};

}  // namespace lodestar
