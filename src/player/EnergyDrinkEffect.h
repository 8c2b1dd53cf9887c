#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class Image;

// The blood-shot screen and heartbeat of an energy drink: two overlays pulse from clear to opaque and
// back, with a heartbeat at each rise, until the drink wears off.
class EnergyDrinkEffect : public Singleton<EnergyDrinkEffect> {
public:
    Ref<Image> bloodshotOverlay;
    Ref<Image> bloodshotOverlay2;
    // The pulse running, or none.
    Coroutine pulseRoutine;
    // Seconds of one fade.
    float pulseTime = 0.6f;

    void Start() override;
    void StartPulse();
    void StopPulse();

private:
    Routine Pulse();
    // Both overlays from one alpha to another over pulseTime.
    Routine Fade(float from, float to);
    void SetAlpha(float alpha);

    // The fade running, so a new one replaces it.
    Coroutine fade_;
};

}  // namespace lodestar
