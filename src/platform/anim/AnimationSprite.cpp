/*
 * Asks the Animation found in Awake for its current frame on each draw, falls back to restFrame
 * when that is empty, and draws the result flat: only the z rotation and the x and y scale are
 * used.
 */
#include "platform/anim/AnimationSprite.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderContext.h"
#include "platform/render/art/ArtLibrary.h"

namespace lodestar {

void AnimationSprite::Awake() { animation_ = GetComponent<Animation>(); }

void AnimationSprite::Draw(RenderContext& ctx) {
    std::string frame = animation_ ? animation_->currentFrame() : std::string();
    if (frame.empty()) frame = restFrame;
    if (frame.empty()) return;
    Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    ctx.DrawSprite(ArtLibrary::Find(frame), t->position(), t->eulerAngles().z, Vector2(scale.x, scale.y), color);
}

}  // namespace lodestar
