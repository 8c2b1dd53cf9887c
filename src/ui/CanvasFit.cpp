/*
 * Chooses on each enable and update which screen axis scales the canvas.
 */
#include "ui/CanvasFit.h"

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace lodestar {

void CanvasFit::Fit() {
    Canvas* canvas = GetComponent<Canvas>();
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    if (canvas == nullptr || width <= 0.0f || height <= 0.0f) return;
    const Vector2 reference = canvas->referenceResolution;
    // Cross-multiplying compares the two aspect ratios without dividing: 1600 x 720 against 1280 x
    // 720 gives 1152000 > 921600, so height is matched.
    canvas->matchWidthOrHeight = width * reference.y > height * reference.x ? 1.0f : 0.0f;
}

}  // namespace lodestar
