#include "movement/FallingPlatform.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace lodestar {

void FallingPlatform::DoAction(const RaycastCollider& collider, RaycastCharacterController&) {
    if (collider.direction != RC_Direction::DOWN || fallStarted) return;
    fallStarted = true;
    StartCoroutine(Fall());
}

Routine FallingPlatform::Fall() {
    co_await WaitForSeconds(fallDelay);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
}

void FallingPlatform::DoUpdate() {
    // A carried rider's feet may rest a hair beyond their reach, and then the controller never asks
    // again: the platform itself throws off whoever still rides it once it drops too fast.
    auto* body = GetComponent<Rigidbody>();
    if (!fallStarted || body == nullptr || body->velocity().y > velocityForFall) return;
    Transform* holder = transform();
    for (int i = holder->childCount() - 1; i >= 0; --i)
        if (auto* rider = holder->GetChild(i)->gameObject()->GetComponent<RaycastCharacterController>())
            ParentOnStand(*rider);
}

Transform* FallingPlatform::ParentOnStand(RaycastCharacterController& character) {
    auto* body = GetComponent<Rigidbody>();
    float fall = body != nullptr ? body->velocity().y : 0.0f;
    if (fall > velocityForFall) return myTransform();
    // Too fast to ride: the character is thrown off with the platform's speed.
    if (character.transform()->parent() != nullptr) {
        character.SetVelocity(Vector2(character.Velocity().x, fall));
        character.Unparent();
    }
    return nullptr;
}

}  // namespace lodestar
