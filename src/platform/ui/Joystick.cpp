/*
 * Binds the stick to one pointer from its down event until End, which lifting, deactivating,
 * hiding and disabling share. Track turns the pointer's position into value_, and drawing places
 * the knob from that same value.
 */
#include "platform/ui/Joystick.h"

#include "platform/render/RenderContext.h"
#include "platform/ui/RectTransform.h"

namespace lodestar {

void Joystick::SetActivated(bool on) {
    if (!on) End();
    activated_ = on;
}

void Joystick::SetVisible(bool on) {
    if (!on) End();
    visible_ = on;
}

void Joystick::Track(Vector2 position) {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Rect r = rt->screenRect();
    // A 200x200 stick with travel 0.5 has a radius of 50 pixels, so a pointer 25 pixels right of
    // centre gives 0.5. The floor of 1 keeps the division below valid for an empty rectangle.
    float radius = Mathf::Max(1.0f, Mathf::Min(r.width, r.height) * 0.5f * travel);
    Vector2 v = (position - r.center()) / radius;
    // The circle limit comes before the axis switches, so a far diagonal drag gives about 0.71 on
    // x even with y disabled.
    v = Vector2::ClampMagnitude(v, 1.0f);
    value_ = Vector2(enableXAxis ? Mathf::Clamp(v.x, -1.0f, 1.0f) : 0.0f, enableYAxis ? Mathf::Clamp(v.y, -1.0f, 1.0f) : 0.0f);
    onMove.Raise(value_);
}

void Joystick::End() {
    if (pointer_ == kNone) return;
    // Cleared before the event is raised, so a listener that deactivates or hides the stick does
    // not end the move twice.
    pointer_ = kNone;
    value_ = Vector2::zero();
    onMoveEnd.Raise();
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (!acceptsPointer() || pointer_ != kNone) return;
    pointer_ = e.pointerId;
    Track(e.position);
}

void Joystick::OnPointerHeld(const PointerEventData& e) {
    if (e.pointerId == pointer_ && acceptsPointer()) Track(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_) End();
}

void Joystick::OnDisable() { End(); }

void Joystick::DrawGraphic(RenderContext& ctx, const Rect& rect, float) {
    if (!visible_) return;
    Color c = drawColor();
    if (!activated_) c = c * Color(1, 1, 1, 0.5f);
    ctx.DrawScreenSprite(baseSprite, rect, c);
    float knob = Mathf::Min(rect.width, rect.height) * 0.5f;
    float reach = Mathf::Min(rect.width, rect.height) * 0.5f * travel;
    Vector2 centre = rect.center() + value_ * reach;
    ctx.DrawScreenSprite(knobSprite, Rect(centre.x - knob * 0.5f, centre.y - knob * 0.5f, knob, knob), c);
}

}  // namespace lodestar
