#include "movement/UpAndDownPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace lodestar {

void UpAndDownPlatform::DoStart() {
    SetVelocity(Vector3(0.0f, speed, 0.0f));
    speed = Mathf::Abs(speed);
}

void UpAndDownPlatform::DoUpdate() {
    Vector3 position = myTransform()->position();
    // An overshoot of this frame is put back onto the bound.
    if (position.y >= maxHeight) {
        position.y = maxHeight;
        myTransform()->SetPosition(position);
        SetVelocity(Vector3(0.0f, -speed, 0.0f));
    } else if (position.y <= minHeight) {
        position.y = minHeight;
        myTransform()->SetPosition(position);
        SetVelocity(Vector3(0.0f, speed, 0.0f));
    }
}

Transform* UpAndDownPlatform::ParentOnStand(RaycastCharacterController&) { return myTransform(); }

}  // namespace lodestar
