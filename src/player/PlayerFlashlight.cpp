/*
 * Turns the flashlight level into a reveal radius and hands it to the fog revealer. Setting a
 * level and starting both end in SetRevealerRange, which does nothing without a revealer.
 */
#include "player/PlayerFlashlight.h"

#include "mine/FOWRevealer.h"
#include "platform/core/Log.h"

namespace lodestar {

bool PlayerFlashlight::CanUpgradeFlashlight() const { return CanUpgradeGear(currFlashlightLevel); }

bool PlayerFlashlight::UpgradeFlashlight() {
    return UpgradeGear(currFlashlightLevel, "Flashlight", [this](auto level) { SetFlashlightUpgradeLevel(level); });
}

void PlayerFlashlight::SetFlashlightUpgradeLevel(FlashlightLevel_ENUM level) {
    currFlashlightLevel = level;
    currFlashlightSize = GetFlashlightSizeFromLevel(level);
    SetRevealerRange();
}

// An enum value of 3 gives 1 + 0.5 * 3 = 2.5 cells.
float PlayerFlashlight::GetFlashlightSizeFromLevel(FlashlightLevel_ENUM level) {
    return FLASHLIGHT_STARTING_SIZE + FLASHLIGHT_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

void PlayerFlashlight::Awake() {
    if (!flashlight) Log::Error("FOW Revealer is not attached to PlayerFlashlight");
}

void PlayerFlashlight::Start() {
    // Derived again from the level, so a level written straight to the field still takes effect.
    currFlashlightSize = GetFlashlightSizeFromLevel(currFlashlightLevel);
    SetRevealerRange();
}

void PlayerFlashlight::SetRevealerRange() {
    if (flashlight) flashlight->range = Vector2(currFlashlightSize, currFlashlightSize);
}

}  // namespace lodestar
