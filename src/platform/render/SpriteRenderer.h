#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace lodestar {

// Draws a sprite at its object's position, turned by the z rotation and sized by the scale of the
// transform, tinted by color. Order among sprites: sortingOrder, then distance (z).
class SpriteRenderer : public Renderable {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& ctx) override;
};

}  // namespace lodestar
