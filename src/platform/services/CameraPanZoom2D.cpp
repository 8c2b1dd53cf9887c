/*
 * Turns mouse input into moves of this object and changes of the rig's view size. The camera
 * itself is not touched here; the rig follows in its late update.
 */
#include "platform/services/CameraPanZoom2D.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/CameraRig2D.h"

#include <cmath>

namespace lodestar {

void CameraPanZoom2D::Update() {
    if (!rig) return;
    Vector3 mouse = Input::mousePosition();
    Vector2 pointer(mouse.x, mouse.y);
    if (Input::GetMouseButtonDown(0)) {
        // The press only starts the drag; movement begins next frame, measured from the press
        // position.
        dragging_ = true;
    } else if (dragging_ && Input::GetMouseButton(0)) {
        const CameraTarget* first = rig->FirstTarget();
        Camera* camera = rig->camera();
        if (first != nullptr && first->targetTransform.get() == transform() && camera != nullptr && camera->pixelHeight() > 0) {
            // viewSize is half the height: 5 units on 1000 pixels gives 0.01 units per pixel.
            float worldPerPixel = 2.0f * rig->viewSize / static_cast<float>(camera->pixelHeight());
            Vector3 at = transform()->position();
            at.x = Mathf::Clamp(at.x - (pointer.x - lastPointer_.x) * worldPerPixel, minPosition.x, maxPosition.x);
            at.y = Mathf::Clamp(at.y - (pointer.y - lastPointer_.y) * worldPerPixel, minPosition.y, maxPosition.y);
            transform()->SetPosition(at);
        }
    } else {
        dragging_ = false;
    }
    // Stored even when no drag is applied, so the next one starts without a jump.
    lastPointer_ = pointer;

    float notches = Input::mouseScrollDelta().y;
    if (notches != 0.0f) {
        // A power makes opposite notches cancel out: 5 goes to 4.5 and back to 5.
        float size = rig->viewSize * std::pow(1.0f - zoomPerNotch, notches);
        rig->ChangeViewSize(Mathf::Clamp(size, minViewSize, maxViewSize), 0.0f);
    }
}

}  // namespace lodestar
