#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class Image;

// The blood-shot screen of an energy drink: two overlays pulse from clear to opaque and back with a
// heartbeat on every rise, from the drink's use until it wears off.
class EnergyDrinkEffect : public Singleton<EnergyDrinkEffect> {
public:
    Ref<Image> bloodshotOverlay;
    Ref<Image> bloodshotOverlay2;
    // The pulse running, or none.
    Coroutine pulseRoutine;
    // Seconds of one fade.
    float pulseTime = 0.6f;

    void StartPulse();
    void StopPulse();

    void Start() override;
    // Moves both overlays along the running fade.
    void Update() override;

private:
    Routine Pulse();
    // Both overlays from their current alpha to `alpha` over `seconds` of game time, replacing the fade
    // under way.
    void CrossFadeAlpha(float alpha, float seconds);
    void SetAlpha(float alpha);

    float alpha_ = 0.0f;
    float fadeFrom_ = 0.0f, fadeTo_ = 0.0f;
    float fadeTime_ = 0.0f, fadeElapsed_ = 0.0f;
};

}  // namespace lodestar
