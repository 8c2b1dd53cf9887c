#include "platform/anim/CardView.h"

#include "platform/core/Mathf.h"

namespace lodestar {

CardView CardView::Of(const Quaternion& rotation) {
    const Vector3 up = rotation * Vector3::up();
    const Vector3 side = rotation * Vector3::right();
    const Vector3 forward = rotation * Vector3::forward();
    CardView view;
    view.angle = Mathf::Atan2(-up.x, up.y) * Mathf::Rad2Deg;
    // The picture's own right-hand side is its object's local x, which side-on points away from the
    // viewer when the picture faces right.
    view.facing = -side.z;
    view.towardsViewer = forward.z < 0.0f;
    return view;
}

}  // namespace lodestar
