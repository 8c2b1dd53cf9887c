/*
 * Resolves the string anew on every draw and converts canvas units to whole pixels for the text
 * style, so a change of language or scale needs no refresh call.
 */
#include "platform/ui/Text.h"

#include "platform/render/RenderContext.h"
#include "platform/services/Localization.h"

#include <cmath>

namespace lodestar {

std::string Text::shownText() const { return key.empty() ? text : Localization::Get(key); }

void Text::DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) {
    std::string shown = shownText();
    if (shown.empty()) return;
    TextStyle style;
    // A font size of 24 at pixelScale 1.5 becomes 36 pixels.
    style.size = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    style.bold = bold;
    style.color = drawColor();
    style.alignment = alignment;
    style.wrap = wrap;
    style.shrinkToFit = shrinkToFit;
    // A thin outline still gets one pixel after rounding down to 0; only an outline of 0 or less
    // turns it off.
    style.outline = outline > 0.0f ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
    style.outlineColor = outlineColor;
    style.shadow = shadow;
    float d = std::max(1.0f, std::round(pixelScale * 1.5f));
    style.shadowOffset = Vector2(d, -d);
    style.shadowColor = shadowColor;
    ctx.DrawText(shown, style, rect);
}

}  // namespace lodestar
