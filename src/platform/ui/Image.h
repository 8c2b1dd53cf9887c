#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace lodestar {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

// A picture or a plain coloured rectangle (no sprite). Sliced stretches a nine-slice sprite with its
// borders kept at slicedScale canvas units per sprite pixel; Filled shows fillAmount (0..1) of it
// from the left or bottom (fillOrigin 0) or from the right or top (fillOrigin 1).
class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float slicedScale = 2.0f;

    void DrawGraphic(RenderContext& ctx, const Rect& rect, float pixelScale) override;
};

}  // namespace lodestar
