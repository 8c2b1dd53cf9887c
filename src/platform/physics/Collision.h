#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/ContactPoint.h"

#include <vector>

namespace lodestar {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The argument of OnCollisionEnter and OnCollisionExit, seen from the object that receives it: collider is
// the other one. relativeVelocity is the other body's velocity minus this one's where they touch, taken
// as the contact began (before the bodies pushed each other apart). Exits have no contact points.
class Collision {
public:
    Vector3 relativeVelocity;
    Collider* collider = nullptr;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    // The other collider's body, or none for a static one.
    Rigidbody* rigidbody() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace lodestar
