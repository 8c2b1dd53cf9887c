/*
 * Turns the animator's current frame parts into sprite draws. Each Draw works out how the object
 * is turned, picks a picture key per part, fetches the sprite through a cache and draws in the
 * animator's bottom-first order.
 */
#include "platform/anim/AnimatorRenderer.h"

#include "platform/anim/Animator.h"
#include "platform/anim/CardView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/RenderContext.h"
#include "platform/render/art/ArtLibrary.h"

namespace lodestar {

namespace {
// Closer to edge-on than this (about 20 degrees), a side-on picture no longer reads as one.
constexpr float kSideOn = 0.35f;
}  // namespace

void AnimatorRenderer::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

const Sprite& AnimatorRenderer::Look(const std::string& key) {
    // The cache is keyed without the prefix, so a changed prefix must empty it or "idle0" would
    // still give the old picture.
    if (looksPrefix_ != artPrefix) {
        looks_.clear();
        looksPrefix_ = artPrefix;
    }
    auto it = looks_.find(key);
    if (it == looks_.end()) it = looks_.emplace(key, &ArtLibrary::Find(artPrefix + key)).first;
    return *it->second;
}

void AnimatorRenderer::Draw(RenderContext& ctx) {
    if (!animator || !animator->isActiveAndEnabled()) return;
    const Transform* t = transform();
    const CardView view = CardView::Of(t->rotation());
    const bool sideOn = Mathf::Abs(view.facing) >= kSideOn;
    // Left alone while edge-on: turning from 0.9 to -0.2 keeps 1, and only -0.35 or beyond flips
    // the picture.
    if (sideOn) lastFacing_ = view.facing > 0.0f ? 1.0f : -1.0f;
    const std::string& edgeOn = view.towardsViewer ? frontView : backView;
    const Vector3 scale = t->lossyScale();
    for (const Animator::FramePart& part : animator->frames()) {
        if (part.clip->frames.empty()) continue;
        const std::string* key = &part.clip->frames[static_cast<size_t>(part.frame)];
        bool mirror = false;
        if (!part.clip->facesViewer) {
            if (!sideOn && !edgeOn.empty())
                key = &edgeOn;
            else
                mirror = lastFacing_ < 0.0f;
        }
        // A copy, because the pivot is changed below and the cached sprite must stay as it is.
        Sprite sprite = Look(*key);
        if (!sprite.valid()) continue;
        // With an art pivot of 0.1, feetPivotActive 0 gives 0.5, 0.5 gives 0.3 and 1 gives 0.1.
        sprite.pivot.y = Mathf::LerpUnclamped(0.5f, sprite.pivot.y, Mathf::Clamp01(animator->feetPivotActive));
        Color tint = color;
        tint.a *= part.alpha;
        ctx.DrawSprite(sprite, t->position(), view.angle, Vector2(mirror ? -scale.x : scale.x, scale.y), tint);
    }
}

}  // namespace lodestar
