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
class TileSystem;
class Transform;

// A prepared stone of the tutorial: it warns like any falling stone and keeps its entry in the mine
// layer with it, but something else in the scene (a body) carries it down once it falls; it only
// notices where it comes to rest.
class FallDelay_Tutorial : public Component {
public:
    // Watches after every frame update, once the scene has moved the stone.
    static constexpr int kExecutionOrder = 40;

    bool isLadder = false;
    float mass = 1.0f;
    float fallDelay = 0.0f;
    float raycastDist = 0.5f;
    Prefab particleEffectPrefab;
    bool delaying = false;
    bool fall = false;
    Vector3 start;
    Ref<Transform> cachedTransform;
    Ref<TileSystem> ts;
    TileIndex currentTileIndex;
    int32_t raycastLayerMask = -1;
    std::vector<Ref<BoxCollider>> LadderStepColliders;
    Prefab LandingParticle;
    bool doFallUpdate = true;
    bool startFallUpdate = false;
    SoundHandle fallSound;

    // Switches a resting stone back on; nothing in the game calls it.
    void Fall();
    Routine WaitThenFall(Vector3 pos);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace lodestar
