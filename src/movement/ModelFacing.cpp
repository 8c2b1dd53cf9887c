#include "movement/ModelFacing.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace lodestar {

bool ModelFacing::FacesClimbable(CharacterState state) {
    switch (state) {
        case CharacterState::HOLDING:
        case CharacterState::CLIMBING:
        case CharacterState::CLIMB_TOP_OF_LADDER_UP:
        case CharacterState::CLIMB_TOP_OF_LADDER_DOWN:
        case CharacterState::ROPE_CLIMBING:
        case CharacterState::ROPE_HANGING:
            return true;
        default:
            return false;
    }
}

Quaternion ModelFacing::ParentInverse(const Transform& model) {
    const Transform* parent = model.parent();
    return parent != nullptr ? Quaternion::Inverse(parent->rotation()) : Quaternion::identity();
}

Quaternion ModelFacing::Upright(const Quaternion& q) {
    // Without z the rest is no longer of unit length, and a parent turned half over about z leaves
    // nothing at all: that one faces as if upright.
    Quaternion flat(q.x, q.y, 0.0f, q.w);
    const float length = std::sqrt(Quaternion::Dot(flat, flat));
    if (length < 1e-4f) return Quaternion::identity();
    return Quaternion(flat.x / length, flat.y / length, 0.0f, flat.w / length);
}

Quaternion ModelFacing::Turn(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

}  // namespace lodestar
