#include "movement/Platform.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace lodestar {

void Platform::Start() {
    myTransform_ = transform();
    DoStart();
}

void Platform::Update() {
    Move();
    DoUpdate();
}

void Platform::TurnAtBounds(int axis, float low, float high, float speed) {
    Vector3 position = myTransform()->position();
    float direction;
    if (position[axis] >= high) {
        position[axis] = high;
        direction = -1.0f;
    } else if (position[axis] <= low) {
        position[axis] = low;
        direction = 1.0f;
    } else {
        return;
    }
    myTransform()->SetPosition(position);
    Vector3 v = Vector3::zero();
    v[axis] = direction * speed;
    SetVelocity(v);
}

void Platform::OnDestroy() { ReleaseRiders(transform()); }

void Platform::ReleaseRiders(Transform* holder) {
    // A platform that goes with its whole scene takes its rider along: one let go now would outlive
    // the scene it belongs to.
    if (holder == nullptr || !holder->gameObject()->scene()->isLoaded()) return;
    for (int i = holder->childCount() - 1; i >= 0; --i)
        if (auto* rider = holder->GetChild(i)->gameObject()->GetComponent<RaycastCharacterController>())
            rider->Unparent();
}

void Platform::Move() {
    // A resting platform does not touch its transform, so the physics world has nothing to refresh.
    if (velocity_.x == 0.0f && velocity_.y == 0.0f && velocity_.z == 0.0f) return;
    myTransform_->Translate(velocity_ * RaycastCharacterController::FrameTime(), Space::Self);
}

void Platform::DoAction(const RaycastCollider&, RaycastCharacterController&) {}

Transform* Platform::ParentOnStand(RaycastCharacterController&) { return nullptr; }

CharacterState Platform::GetAnimationState(RaycastCharacterController&) { return CharacterState::IDLE; }

}  // namespace lodestar
