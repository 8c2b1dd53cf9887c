#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>

namespace lodestar {

class TileSystem;
class Transform;

// A placed bridge piece: held at both ends, it falls like a stone once either end loses its ground,
// carrying its entry in the bridge layer along.
class FallDelay_Bridge : public Component {
public:
    float mass = 1.0f;
    float terminalVelocity = 3.0f;
    float fallDelay = 0.0f;
    bool delaying = false;
    bool fall = false;
    float maxFrameTime = 0.033f;
    Vector3 velocity;
    // The position at the start of the current frame.
    Vector3 start;
    Ref<Transform> cachedTransform;
    // The layer that holds the bridge piece (the object's grandparent).
    Ref<TileSystem> ts;
    TileIndex currentTileIndex;
    int32_t raycastLayerMask = -1;

    Routine WaitThenFall(Vector3 pos);
    void MakeBlockFall();

    void Start() override;
    void Update() override;

private:
    // Both neighbouring columns have ground under them.
    bool Supported() const;
};

}  // namespace lodestar
