/*
 * Follows one pointer at a time: the down event that claims it raises onDown, its held events
 * raise onPress, and lifting, deactivating, hiding or disabling all end in Release.
 */
#include "platform/ui/TouchButton.h"

#include "platform/render/RenderContext.h"

namespace lodestar {

void TouchButton::SetActivated(bool on) {
    if (!on) Release();
    activated_ = on;
}

void TouchButton::SetVisible(bool on) {
    if (!on) Release();
    visible_ = on;
}

void TouchButton::Release() {
    if (pointer_ == kNone) return;
    // Cleared first, so a listener of onUp that hides or deactivates the button cannot raise it
    // again for the same press.
    pointer_ = kNone;
    onUp.Raise();
}

void TouchButton::OnPointerDown(const PointerEventData& e) {
    // A second finger is ignored while the first holds the button.
    if (!acceptsPointer() || pointer_ != kNone) return;
    pointer_ = e.pointerId;
    onDown.Raise();
}

void TouchButton::OnPointerHeld(const PointerEventData& e) {
    if (e.pointerId == pointer_ && acceptsPointer()) onPress.Raise();
}

void TouchButton::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void TouchButton::OnDisable() { Release(); }

void TouchButton::DrawGraphic(RenderContext& ctx, const Rect& rect, float) {
    if (!visible_) return;
    Color c = drawColor();
    if (!activated_) c = c * Color(1, 1, 1, 0.45f);
    const Sprite& back = isPressed() && pressedSprite.valid() ? pressedSprite : sprite;
    if (back.valid()) ctx.DrawScreenSprite(back, rect, c);
    else ctx.FillScreenRect(rect, c);
    if (icon.valid()) {
        // On a 100x100 button an iconScale of 0.6 gives a 60x60 icon inset by 20, shifted by 3
        // pixels while pressed.
        float w = rect.width * iconScale, h = rect.height * iconScale;
        float dy = isPressed() ? -rect.height * 0.03f : 0.0f;
        // The icon takes only the alpha, so it fades with the button but keeps its own colours
        // under a tint.
        ctx.DrawScreenSprite(icon, Rect(rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f + dy, w, h),
                             Color(1, 1, 1, c.a));
    }
}

}  // namespace lodestar
