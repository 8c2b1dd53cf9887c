/*
 * Narrows the given rectangle to the sprite's proportions if asked, then picks one draw call by
 * image type, with a flat coloured rectangle standing in when no sprite is set.
 */
#include "platform/ui/Image.h"

#include "platform/render/RenderContext.h"

namespace lodestar {

void Image::DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) {
    Color c = drawColor();
    if (c.a <= 0.0f) return;
    Rect r = rect;
    if (preserveAspect && sprite.valid()) {
        float aspect = static_cast<float>(sprite.width()) / sprite.height();
        // Fits the sprite inside and centres it: a square sprite in a 200x100 rectangle (2 > 1)
        // becomes 100 wide and moves in by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            float h = r.width / aspect;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    if (type == ImageType::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0.0f) return;
        // The part is in shares of the rectangle, not pixels: fillAmount 0.25 with fillOrigin 1
        // gives x 0.75 and width 0.25 when horizontal.
        Rect part = fillMethod == FillMethod::Horizontal ? Rect(fillOrigin == 0 ? 0.0f : 1.0f - f, 0.0f, f, 1.0f)
                                                         : Rect(0.0f, fillOrigin == 0 ? 0.0f : 1.0f - f, 1.0f, f);
        if (sprite.valid()) {
            ctx.DrawScreenSpritePart(sprite, r, part, c);
        } else {
            ctx.FillScreenRect(Rect(r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height), c);
        }
        return;
    }
    if (!sprite.valid()) {
        ctx.FillScreenRect(r, c);
        return;
    }
    if (type == ImageType::Sliced)
        ctx.DrawScreenSpriteSliced(sprite, r, slicedScale * pixelScale, c);
    else
        ctx.DrawScreenSprite(sprite, r, c);
}

}  // namespace lodestar
