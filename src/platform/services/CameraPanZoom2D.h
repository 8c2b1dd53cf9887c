#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace lodestar {

class CameraRig2D;

// Free panning and zooming with a CameraRig2D, on the object the rig follows when nothing else
// holds its eye: dragging the pointer moves this object the other way, so the map stays under the
// finger; the mouse wheel zooms between minViewSize and maxViewSize. Drags move it only while it is
// the rig's first follow target.
class CameraPanZoom2D : public Component {
public:
    Ref<CameraRig2D> rig;
    float minViewSize = 2.0f;
    float maxViewSize = 50.0f;
    // Each wheel notch towards the screen shows this share less of the world.
    float zoomPerNotch = 0.1f;
    // The area this object may be dragged over.
    Vector2 minPosition{-1000.0f, -1000.0f};
    Vector2 maxPosition{1000.0f, 1000.0f};

    void Update() override;

private:
    bool dragging_ = false;
    Vector2 lastPointer_;
};

}  // namespace lodestar
