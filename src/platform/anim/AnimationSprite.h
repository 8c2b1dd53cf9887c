#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderable.h"

#include <string>

namespace lodestar {

class Animation;

// Draws the frame an Animation on the same object shows, at the object's position and scale; before
// any clip has played it shows restFrame (empty: nothing).
class AnimationSprite : public Renderable {
public:
    std::string restFrame;
    Color color = Color::white();

    void Awake() override;
    void Draw(RenderContext& ctx) override;

private:
    Ref<Animation> animation_;
};

}  // namespace lodestar
