#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

#include <string>
#include <unordered_map>

namespace lodestar {

class Animator;

// Draws what an animator is playing, as pictures of the art library, at its object's position. The
// object may turn about its vertical axis like a card: side-on pictures are mirrored when it faces
// left, and while it faces the viewer (or away) they give way to a front (or back) view when one is
// named. Pictures that face the viewer themselves are never mirrored.
class AnimatorRenderer : public Renderable {
public:
    // The animator on the same object when not set.
    Ref<Animator> animator;
    // Put before every frame key: "miner/default/" draws "idle0" as "miner/default/idle0".
    std::string artPrefix;
    // Keys (after the prefix) of the views shown while side-on pictures are turned edge-on; empty: none.
    std::string frontView;
    std::string backView;
    Color color = Color::white();

    void Awake() override;
    void Draw(RenderContext& ctx) override;

private:
    const Sprite& Look(const std::string& key);

    std::unordered_map<std::string, const Sprite*> looks_;
    std::string looksPrefix_;
    // The side last faced, kept while turned edge-on.
    float lastFacing_ = 1.0f;
};

}  // namespace lodestar
