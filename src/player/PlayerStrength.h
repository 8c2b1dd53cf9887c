#pragma once

#include "platform/core/Component.h"
#include "player/GearLevels.h"

#include <cstdint>

namespace lodestar {

// The strength of one pick strike: 1 at level 0, one more per level.
class PlayerStrength : public Component {
public:
    static constexpr int32_t STRENGTH_STARTING_SIZE = 1;
    static constexpr int32_t STRENGTH_UPGRADE_SIZE_INCREMENT = 1;

    StrengthLevel_ENUM currStrengthLevel = StrengthLevel_ENUM::Level1;
    int32_t currStrength = STRENGTH_STARTING_SIZE;

    bool CanUpgradeStrength() const;
    bool UpgradeStrength();
    void SetStrengthUpgradeLevel(StrengthLevel_ENUM level);
    static int32_t GetStrengthFromLevel(StrengthLevel_ENUM level);

    void Start() override;
};

}  // namespace lodestar
