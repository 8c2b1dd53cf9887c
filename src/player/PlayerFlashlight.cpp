#include "player/PlayerFlashlight.h"

#include "mine/FOWRevealer.h"
#include "platform/core/Log.h"

namespace lodestar {

bool PlayerFlashlight::CanUpgradeFlashlight() const {
    return static_cast<int32_t>(currFlashlightLevel) != kMaxGearLevel;
}

bool PlayerFlashlight::UpgradeFlashlight() {
    if (!CanUpgradeFlashlight()) {
        Log::Info("Cannot Upgrade Flashlight");
        return false;
    }
    SetFlashlightUpgradeLevel(static_cast<FlashlightLevel_ENUM>(static_cast<int32_t>(currFlashlightLevel) + 1));
    Log::Info("Upgraded Flashlight to " + GearLevelName(static_cast<int32_t>(currFlashlightLevel)));
    return true;
}

void PlayerFlashlight::SetFlashlightUpgradeLevel(FlashlightLevel_ENUM level) {
    currFlashlightLevel = level;
    currFlashlightSize = GetFlashlightSizeFromLevel(level);
    SetRevealerRange();
}

float PlayerFlashlight::GetFlashlightSizeFromLevel(FlashlightLevel_ENUM level) {
    return FLASHLIGHT_STARTING_SIZE + FLASHLIGHT_UPGRADE_SIZE_INCREMENT * static_cast<float>(level);
}

void PlayerFlashlight::Awake() {
    if (!flashlight) Log::Error("FOW Revealer is not attached to PlayerFlashlight");
}

void PlayerFlashlight::Start() {
    currFlashlightSize = GetFlashlightSizeFromLevel(currFlashlightLevel);
    SetRevealerRange();
}

void PlayerFlashlight::SetRevealerRange() {
    if (flashlight) flashlight->range = Vector2(currFlashlightSize, currFlashlightSize);
}

}  // namespace lodestar
