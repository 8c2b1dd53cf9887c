/*
 * Turns the controller's horizontal velocity into a facing and a two-frame walk on the sprite.
 */
#include "scenes/KitLook.h"

#include "movement/RaycastCharacterController.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

void KitLook::LateUpdate() {
    if (!controller || !look) return;
    const float vx = controller->Velocity().x;
    // Between -0.05 and 0.05 the last facing stays, so a stop does not turn the picture.
    if (vx > 0.05f) look->flipX = false;
    if (vx < -0.05f) look->flipX = true;
    const bool walking = Mathf::Abs(vx) > 0.1f && controller->IsGrounded(true);
    // At speed 1 and rate 6 the phase gains 3 a second; standing or airborne resets it to the
    // standing frame.
    phase_ = walking ? phase_ + Time::deltaTime() * stepRate * Mathf::Min(1.0f, Mathf::Abs(vx) / 2.0f) : 0.0f;
    look->sprite = static_cast<int>(phase_) % 2 == 0 ? standing : stepping;
}

}  // namespace lodestar
