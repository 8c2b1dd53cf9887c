#pragma once

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace lodestar {

// The on-screen stick. A pointer that lands on it drags the knob; every frame while held it raises
// onMove with the stick's value (-1..1 per axis, 0 on a disabled axis), and onMoveEnd when the pointer
// lifts. activated: it takes input; visible: it is drawn and can be touched. Switching either off while
// held ends the move.
class Joystick : public Graphic, public PointerHandler {
public:
    Sprite baseSprite;
    Sprite knobSprite;
    bool enableXAxis = true;
    bool enableYAxis = true;
    // The knob's travel as a share of the stick's half size.
    float travel = 0.5f;

    Event<Vector2> onMove;
    Event<> onMoveEnd;

    bool activated() const { return activated_; }
    bool visible() const { return visible_; }
    void SetActivated(bool on);
    void SetVisible(bool on);
    Vector2 value() const { return value_; }
    bool isHeld() const { return pointer_ != kNone; }

    bool IsRaycastTarget() const override { return raycastTarget && visible_; }
    bool acceptsPointer() const override { return activated_ && visible_; }
    void DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerHeld(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    static constexpr int kNone = -1000;
    void Track(Vector2 position);
    void End();

    bool activated_ = true;
    bool visible_ = true;
    int pointer_ = kNone;
    Vector2 value_;
};

}  // namespace lodestar
