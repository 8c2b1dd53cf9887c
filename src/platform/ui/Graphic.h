#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace lodestar {

class RenderContext;
class RectTransform;

// Base of the widgets that draw (Image, Text, the on-screen controls). It sits beside a
// RectTransform under a Canvas.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Pointers hit it (and stop at it).
    bool raycastTarget = true;
    // Set by a Button or Toggle on the same object for its pressed and disabled looks.
    Color stateTint = Color::white();

    // rect: its place on the screen in pixels; pixelScale: screen pixels per canvas unit.
    virtual void DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) = 0;
    // Takes pointer hits now.
    virtual bool IsRaycastTarget() const { return raycastTarget; }

    RectTransform* rectTransform() const;
    Color drawColor() const { return color * stateTint; }
};

}  // namespace lodestar
