#include "player/EnergyDrinkEffect.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "player/PlaySfx.h"

namespace lodestar {

void EnergyDrinkEffect::Start() { SetAlpha(0.0f); }

void EnergyDrinkEffect::StartPulse() { pulseRoutine = StartCoroutine(Pulse()); }

void EnergyDrinkEffect::StopPulse() {
    StopCoroutine(pulseRoutine);
    pulseRoutine = Coroutine();
    StopCoroutine(fade_);
    fade_ = StartCoroutine(Fade(bloodshotOverlay ? bloodshotOverlay->color.a : 0.0f, 0.0f));
}

Routine EnergyDrinkEffect::Pulse() {
    co_await WaitForSeconds(pulseTime * 0.5f);
    for (;;) {
        StopCoroutine(fade_);
        fade_ = StartCoroutine(Fade(0.0f, 1.0f));
        PlaySfx("HeartBeat");
        co_await WaitForSeconds(pulseTime);
        StopCoroutine(fade_);
        fade_ = StartCoroutine(Fade(1.0f, 0.0f));
        co_await WaitForSeconds(pulseTime);
    }
}

Routine EnergyDrinkEffect::Fade(float from, float to) {
    SetAlpha(from);
    for (float t = 0.0f; t < pulseTime;) {
        co_await NextFrame();
        t += Time::deltaTime();
        SetAlpha(Mathf::Lerp(from, to, pulseTime > 0.0f ? t / pulseTime : 1.0f));
    }
    SetAlpha(to);
}

void EnergyDrinkEffect::SetAlpha(float alpha) {
    for (Image* overlay : {bloodshotOverlay.get(), bloodshotOverlay2.get()})
        if (overlay != nullptr) overlay->color.a = alpha;
}

}  // namespace lodestar
