/*
 * Draws a limb's sprite at its bone while physics moves the bone, and draws nothing while the body
 * is kinematic, so the limb does not appear on top of the animated model.
 */
#include "movement/RagdollLimb.h"

#include "platform/anim/CardView.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderContext.h"
#include "platform/render/art/ArtLibrary.h"

namespace lodestar {

void RagdollLimb::Awake() {
    if (!body) body = GetComponent<Rigidbody>();
}

void RagdollLimb::Draw(RenderContext& ctx) {
    if (!body || body->isKinematic()) return;
    const Transform* t = transform();
    const CardView view = CardView::Of(t->rotation());
    const Vector3 scale = t->lossyScale();
    // A negative x scale flips the picture when the card is seen from behind.
    const float mirror = view.facing < 0.0f ? -1.0f : 1.0f;
    ctx.DrawSprite(ArtLibrary::Find(artPrefix + limb), t->TransformPoint(offset), view.angle,
                   Vector2(mirror * scale.x, scale.y), color);
}

}  // namespace lodestar
