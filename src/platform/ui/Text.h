#pragma once

#include "platform/render/TextCache.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace lodestar {

// A label. With a key set, it shows that key's text in the current language (Localization), so
// it follows a language switch; otherwise it shows text. Sizes are canvas units.
class Text : public Graphic {
public:
    std::string text;
    std::string key;
    float fontSize = 24.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // Smaller, down to half the font size, where the text would not fit the rectangle.
    bool shrinkToFit = false;
    float outline = 0.0f;
    Color outlineColor{0.05f, 0.04f, 0.08f, 1.0f};
    bool shadow = false;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.55f};

    Text() { raycastTarget = false; }
    // What it shows now.
    std::string shownText() const;
    void DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) override;
};

}  // namespace lodestar
