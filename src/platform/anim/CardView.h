#pragma once

#include "platform/core/Quaternion.h"

namespace lodestar {

// How a flat picture drawn side-on (facing right, in the plane of its object's up and forward axes)
// shows on screen when its object is turned in three dimensions.
struct CardView {
    // Degrees counter-clockwise in the screen plane: where the object's up points.
    float angle = 0.0f;
    // 1 seen side-on facing right, -1 facing left, near 0 seen from the front or the back.
    float facing = 1.0f;
    // Forward points at the viewer (the camera looks along +z).
    bool towardsViewer = false;

    static CardView Of(const Quaternion& rotation);
};

}  // namespace lodestar
