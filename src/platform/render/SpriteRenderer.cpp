/*
 * Passes a valid, not fully transparent sprite to the render context with its transform's values;
 * flipping negates the scale on that axis.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"

namespace lodestar {

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite.valid() || color.a <= 0.0f) return;
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector2 s(flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y);
    ctx.DrawSprite(sprite, t->position(), t->eulerAngles().z, s, color);
}

}  // namespace lodestar
