#pragma once

#include "platform/render/Renderable.h"

#include <string>
#include <vector>

namespace lodestar {

// Every picture of the art library at its own size (of the miner, one standing picture per skin), in
// rows, starting at its object's position (top-left) and wrapping at `width` world units (16 pixels
// each).
class ArtGalleryCatalogue : public Renderable {
public:
    float width = 80.0f;
    void Awake() override;
    void Draw(RenderContext& ctx) override;
    // Height of the laid-out rows in world units.
    float height() const { return height_; }

private:
    struct Place {
        std::string key;
        float x, y;  // top-left, world units from the object's position
    };
    std::vector<Place> places_;
    float height_ = 0.0f;
};

}  // namespace lodestar
