#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <cstdint>

namespace lodestar {

class Transform;

// A loose object in the mine without a tile entry: it drops as soon as nothing is under it and stops
// on the next solid thing.
class FallDelay_NonTile : public Component {
public:
    float mass = 1.0f;
    float terminalVelocity = 3.0f;
    float raycastDist = 0.5f;
    bool fall = false;
    float maxFrameTime = 0.033f;
    Vector3 velocity;
    // The position at the start of the current frame.
    Vector3 start;
    Ref<Transform> cachedTransform;
    int32_t raycastLayerMask = -1;

    void MakeBlockFall();

    void Start() override;
    void Update() override;
};

}  // namespace lodestar
