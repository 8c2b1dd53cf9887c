#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Keeps a sprite upright on a turning parent: after every frame update its world rotation is set to
// the Euler angles (q.x, q.y, 0) in degrees, where q is its own local rotation. A unit quaternion's
// parts lie between -1 and 1, so the sprite stays within a degree of upright and never rolls.
class ResetSpriteRotation : public Component {
public:
    void LateUpdate() override;
};

}  // namespace lodestar
