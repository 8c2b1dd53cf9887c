/*
 * Reaches the other object through collider at the time of the call; with a null collider each
 * accessor here returns null.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace lodestar {

GameObject* Collision::gameObject() const { return collider != nullptr ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider != nullptr ? collider->transform() : nullptr; }
Rigidbody* Collision::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }

}  // namespace lodestar
