#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace lodestar {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar whose handle covers `size` (0..1) of its length at position `value` (0..1); the game's gauges
// use it as a fill bar by setting size. The handle's anchors follow at once.
class Scrollbar : public Component {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;

    float size() const { return size_; }
    void SetSize(float size);
    float value() const { return value_; }
    void SetValue(float value);

    void Awake() override { UpdateHandle(); }

private:
    void UpdateHandle();
    float size_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace lodestar
