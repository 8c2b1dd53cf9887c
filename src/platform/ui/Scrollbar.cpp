/*
 * Both setters clamp to 0..1 and pass through UpdateHandle, which expresses the handle purely as
 * anchors, so it keeps its share when the bar is resized.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace lodestar {

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::SetValue(float value) {
    value_ = Mathf::Clamp01(value);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* h = handleRect.get();
    if (h == nullptr) return;
    // Value moves the handle through the free length only: size 0.2 at value 0.5 covers 0.4 to
    // 0.6, and at size 1 value has no effect.
    float start = value_ * (1.0f - size_), end = start + size_;
    bool reversed = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    if (reversed) {
        // Mirrors the span, so 0 to 0.25 becomes 0.75 to 1.
        float s = 1.0f - end;
        end = 1.0f - start;
        start = s;
    }
    if (direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft) {
        h->anchorMin = Vector2(start, 0.0f);
        h->anchorMax = Vector2(end, 1.0f);
    } else {
        h->anchorMin = Vector2(0.0f, start);
        h->anchorMax = Vector2(1.0f, end);
    }
    h->anchoredPosition = Vector2::zero();
    h->sizeDelta = Vector2::zero();
}

}  // namespace lodestar
