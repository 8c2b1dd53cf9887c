/*
 * Moves a transform by a fading sine, applying each frame only the difference from the last
 * offset.
 */
#include "platform/services/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace lodestar {

Tween* Tween::PunchPosition(Transform& target, const Vector3& punch, float duration, int vibrato) {
    auto* tween = target.gameObject()->AddComponent<Tween>();
    tween->punch_ = punch;
    tween->duration_ = duration;
    tween->vibrato_ = vibrato;
    return tween;
}

Vector3 Tween::Offset(float t) const {
    // Past this test duration_ is above zero, so the division holds.
    if (!(t > 0.0f) || t >= duration_) return Vector3::zero();
    const float u = t / duration_;
    // With vibrato 3, u = 1/6 gives sin(pi/2) * 5/6, about 0.83 of the punch.
    return punch_ * (Mathf::Sin(static_cast<float>(vibrato_) * Mathf::PI * u) * (1.0f - u));
}

void Tween::Update() {
    elapsed_ += Time::deltaTime();
    const Vector3 offset = Offset(elapsed_);
    transform()->Translate(offset - applied_, Space::World);
    applied_ = offset;
    if (!isPlaying()) Destroy(this);
}

}  // namespace lodestar
