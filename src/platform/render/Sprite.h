#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <string>

namespace lodestar {

// A picture to draw: a bitmap (or a part of one), the point that sits on the object's position
// (pivot, 0..1 from the bottom-left corner) and its size in the world (pixels per unit; tiles are 16).
struct Sprite {
    std::shared_ptr<const Bitmap> bitmap;
    std::string name;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16.0f;
    // Nine-slice borders in pixels (left, bottom, right, top) for panels that stretch.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    bool valid() const { return bitmap != nullptr && !bitmap->empty(); }
    int width() const { return bitmap ? bitmap->width() : 0; }
    int height() const { return bitmap ? bitmap->height() : 0; }
    // Size in world units.
    Vector2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
};

}  // namespace lodestar
