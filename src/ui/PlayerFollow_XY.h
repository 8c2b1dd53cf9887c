#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace lodestar {

class Transform;

// Pins its object to a followed object's x and y (plus offsets) at a fixed z.
class PlayerFollow_XY : public Component {
public:
    // Follows after the character controller (-10) has moved the character.
    static constexpr int kExecutionOrder = 0;

    Ref<Transform> transformToFollow;
    float x_offset = 0.0f;
    float y_offset = 0.0f;
    // Not taken from the followed object.
    float z_offset = 5.0f;
    // The last position written.
    Vector3 position;

    void LateUpdate() override;
};

}  // namespace lodestar
