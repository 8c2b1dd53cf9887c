/*
 * Runs a repeating coroutine that only starts fades, while Update moves the alpha along the fade
 * under way. Both meet in the fade fields, so a new fade replaces the old one and starts from the
 * alpha reached so far.
 */
#include "player/EnergyDrinkEffect.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "player/PlaySfx.h"

namespace lodestar {

void EnergyDrinkEffect::Start() {
    fadeTime_ = 0.0f;
    SetAlpha(0.0f);
}

void EnergyDrinkEffect::StartPulse() { pulseRoutine = StartCoroutine(Pulse()); }

void EnergyDrinkEffect::StopPulse() {
    // The coroutine ends before the last fade starts, as it could otherwise replace that fade with
    // a new rise.
    StopCoroutine(pulseRoutine);
    CrossFadeAlpha(0.0f, pulseTime);
    pulseRoutine = Coroutine();
}

Routine EnergyDrinkEffect::Pulse() {
    // At the default 0.6 the first beat comes after 0.3 seconds, then one every 1.2.
    co_await WaitForSeconds(pulseTime * 0.5f);
    for (;;) {
        SetAlpha(0.0f);
        CrossFadeAlpha(1.0f, pulseTime);
        PlaySfx("HeartBeat");
        co_await WaitForSeconds(pulseTime);
        CrossFadeAlpha(0.0f, pulseTime);
        co_await WaitForSeconds(pulseTime);
    }
}

void EnergyDrinkEffect::Update() {
    if (fadeElapsed_ >= fadeTime_) return;
    fadeElapsed_ += Time::deltaTime();
    SetAlpha(Mathf::Lerp(fadeFrom_, fadeTo_, Mathf::Clamp01(fadeElapsed_ / fadeTime_)));
}

void EnergyDrinkEffect::CrossFadeAlpha(float alpha, float seconds) {
    fadeFrom_ = alpha_;
    fadeTo_ = alpha;
    fadeElapsed_ = 0.0f;
    fadeTime_ = seconds;
    // Update skips a fade of zero length, which also keeps it from dividing by zero, so the end
    // value is set here.
    if (seconds <= 0.0f) SetAlpha(alpha);
}

void EnergyDrinkEffect::SetAlpha(float alpha) {
    alpha_ = alpha;
    for (Image* overlay : {bloodshotOverlay.get(), bloodshotOverlay2.get()})
        if (overlay != nullptr) overlay->color.a = alpha;
}

}  // namespace lodestar
