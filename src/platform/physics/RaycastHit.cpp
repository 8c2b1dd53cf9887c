/*
 * Looks up what a query hit through the hit's collider at the time of the call, so a hit without a
 * collider gives null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace lodestar {

GameObject* RaycastHit::gameObject() const { return collider != nullptr ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider != nullptr ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }

}  // namespace lodestar
