/*
 * Logs the parent's local Euler angles when there is a parent, then writes the sprite's world
 * rotation, late in the frame so that it overrides what the parent's turn passed down.
 */
#include "movement/ResetSpriteRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace lodestar {

void ResetSpriteRotation::LateUpdate() {
    Transform* self = transform();
    if (Transform* parent = self->parent()) {
        const Vector3 euler = parent->localEulerAngles();
        Log::Info(fmt::format("{} parent rotation ({:.1f}, {:.1f}, {:.1f})", name(), euler.x, euler.y, euler.z));
    }
    const Quaternion q = self->localRotation();
    self->SetRotation(Quaternion::Euler(q.x, q.y, 0.0f));
}

}  // namespace lodestar
