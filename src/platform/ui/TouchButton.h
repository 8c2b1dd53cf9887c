#pragma once

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace lodestar {

// An on-screen button of the game's controls: onDown once when a pointer lands on it, onPress on
// every later frame while it is held, onUp when it lifts. activated: it takes input; visible: it is
// drawn and can be touched. Switching either off while held lifts it (onUp).
class TouchButton : public Graphic, public PointerHandler {
public:
    Sprite sprite;
    Sprite pressedSprite;
    Sprite icon;
    // The icon's size as a share of the button's.
    float iconScale = 0.6f;

    Event<> onDown;
    Event<> onPress;
    Event<> onUp;

    bool activated() const { return activated_; }
    bool visible() const { return visible_; }
    void SetActivated(bool on);
    void SetVisible(bool on);
    bool isPressed() const { return pointer_ != kNone; }

    bool IsRaycastTarget() const override { return raycastTarget && visible_; }
    bool acceptsPointer() const override { return activated_ && visible_; }
    void DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerHeld(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    static constexpr int kNone = -1000;
    void Release();

    bool activated_ = true;
    bool visible_ = true;
    int pointer_ = kNone;
};

}  // namespace lodestar
