/*
 * Copies a followed transform's position, plus offsets, in LateUpdate, once the character has
 * moved.
 */
#include "ui/PlayerFollow_XY.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/Transform.h"

namespace lodestar {

static_assert(PlayerFollow_XY::kExecutionOrder > RaycastCharacterController::kExecutionOrder);

void PlayerFollow_XY::LateUpdate() {
    // Without a target the object stays where it was last put.
    if (!transformToFollow) return;
    const Vector3 followed = transformToFollow->position();
    position = Vector3(followed.x + x_offset, followed.y + y_offset, z_offset);
    transform()->SetPosition(position);
}

}  // namespace lodestar
