#pragma once

#include "platform/core/Component.h"
#include "player/GearLevels.h"

namespace lodestar {

// The chance that a dug tile drops a second ore: level n of 9 succeeds n times in 9.
class PlayerPrecision : public Component {
public:
    static constexpr float PRECISION_STARTING_SIZE = 1.0f;
    static constexpr float PRECISION_UPGRADE_SIZE_INCREMENT = 0.1f;

    PrecisionLevel_ENUM currPrecisionLevel = PrecisionLevel_ENUM::Level1;
    float currPrecisionMultiplier = PRECISION_STARTING_SIZE;

    bool CanUpgradePrecision() const;
    bool UpgradePrecision();
    void SetPrecisionUpgradeLevel(PrecisionLevel_ENUM level);
    static float GetPrecisionSizeFromLevel(PrecisionLevel_ENUM level);

    // A draw of 1 to 9 succeeds when it is at most the level.
    bool RollPrecisionDice() const;

    void Start() override;
};

}  // namespace lodestar
