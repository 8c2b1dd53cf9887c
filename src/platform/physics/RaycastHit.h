#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One query hit. For a tile layer's collider, row and column name the cell that was hit (else -1).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    int row = -1;
    int column = -1;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace lodestar
