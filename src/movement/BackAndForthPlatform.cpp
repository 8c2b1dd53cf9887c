#include "movement/BackAndForthPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"

namespace lodestar {

void BackAndForthPlatform::DoStart() {
    SetVelocity(Vector3(speed, 0.0f, 0.0f));
    speed = Mathf::Abs(speed);
}

void BackAndForthPlatform::DoUpdate() {
    Vector3 position = myTransform()->position();
    if (position.x >= rightBound) {
        position.x = rightBound;
        myTransform()->SetPosition(position);
        SetVelocity(Vector3(-speed, 0.0f, 0.0f));
    } else if (position.x <= leftBound) {
        position.x = leftBound;
        myTransform()->SetPosition(position);
        SetVelocity(Vector3(speed, 0.0f, 0.0f));
    }
}

Transform* BackAndForthPlatform::ParentOnStand(RaycastCharacterController&) { return myTransform(); }

}  // namespace lodestar
