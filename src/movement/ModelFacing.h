#pragma once

#include "movement/CharacterState.h"
#include "platform/core/Quaternion.h"

namespace lodestar {

class Transform;

// What the character animators share about turning a model: the model faces along its local z, so a
// turn about the vertical axis of 90 degrees faces right, 270 left, 180 the viewer and 0 away.
class ModelFacing {
public:
    // On ladders and ropes the model shows its back.
    static bool FacesClimbable(CharacterState state);
    // The inverse of the world rotation of the model's parent (identity without one).
    static Quaternion ParentInverse(const Transform& model);
    // The parent's inverse with its z part dropped, made whole again.
    static Quaternion Upright(const Quaternion& parentInverse);
    // degrees about the vertical axis.
    static Quaternion Turn(float degrees);
};

}  // namespace lodestar
