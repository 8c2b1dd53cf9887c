#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace lodestar {

// One thing a CameraRig2D keeps in view: how strongly it pulls the camera along each axis (0 to 1)
// and where, relative to it, the camera should look.
struct CameraTarget {
    Ref<Transform> targetTransform;
    float targetInfluenceH = 1.0f;
    float targetInfluenceV = 1.0f;
    Vector2 targetOffset;
};

}  // namespace lodestar
