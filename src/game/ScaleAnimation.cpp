/*
 * Eases an object's scale to that of a named clip: CrossFade records start, target and length, and
 * Update advances the blend until the elapsed time reaches the length.
 */
#include "game/ScaleAnimation.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace lodestar {

void ScaleAnimation::CrossFade(std::string_view clip, float fadeLength) {
    for (const Clip& c : clips) {
        if (c.name != clip) continue;
        current_ = c.name;
        from_ = transform()->localScale();
        to_ = c.scale;
        elapsed_ = 0.0f;
        length_ = fadeLength;
        // Update skips a fade without length, which would divide by zero, so the target is set
        // here.
        if (length_ <= 0.0f) transform()->SetLocalScale(to_);
        return;
    }
}

void ScaleAnimation::Update() {
    if (current_.empty() || elapsed_ >= length_) return;
    elapsed_ += Time::deltaTime();
    // The last frame may overshoot length_; the clamp then lands the scale on to_.
    const float t = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01(elapsed_ / length_));
    transform()->SetLocalScale(Vector3::Lerp(from_, to_, t));
}

}  // namespace lodestar
