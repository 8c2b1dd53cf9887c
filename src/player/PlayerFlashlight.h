#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/GearLevels.h"

namespace lodestar {

class FOWRevealer;

// The flashlight clears the fog around the character: a radius of 1 cell, half a cell more per level.
class PlayerFlashlight : public Component {
public:
    // The fog revealer on the character.
    Ref<FOWRevealer> flashlight;
    static constexpr float FLASHLIGHT_STARTING_SIZE = 1.0f;
    static constexpr float FLASHLIGHT_UPGRADE_SIZE_INCREMENT = 0.5f;

    FlashlightLevel_ENUM currFlashlightLevel = FlashlightLevel_ENUM::Level1;
    // Fog reveal radius in cells.
    float currFlashlightSize = FLASHLIGHT_STARTING_SIZE;

    bool CanUpgradeFlashlight() const;
    bool UpgradeFlashlight();
    void SetFlashlightUpgradeLevel(FlashlightLevel_ENUM level);
    static float GetFlashlightSizeFromLevel(FlashlightLevel_ENUM level);

    void Awake() override;
    void Start() override;

private:
    void SetRevealerRange();
};

}  // namespace lodestar
