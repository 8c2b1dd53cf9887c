#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/GearLevels.h"

namespace lodestar {

class Image;

// The oxygen tank: moving, jumping and swinging cost a fixed amount per call. Running out kills the
// character unless an O2 refill is held, which is then used at once.
class PlayerO2Tank : public Component {
public:
    // Starts after PlayerManager, whose level load fills the tanks.
    static constexpr int kExecutionOrder = 20;

    static constexpr float O2TANK_STARTING_SIZE = 150.0f;
    static constexpr float O2TANK_UPGRADE_SIZE_INCREMENT = 75.0f;

    O2TankLevel_ENUM currO2TankLevel = O2TankLevel_ENUM::Level1;
    float currO2TankSize = O2TANK_STARTING_SIZE;
    float O2Remaining = O2TANK_STARTING_SIZE;
    float moveDecrement = 0.05f;
    float mineDecrement = 0.5f;
    float jumpDecrement = 2.0f;
    // The heads-up display's O2 bar, coloured by the share left.
    Ref<Image> O2Bar;
    // The 25% warning was shown since the last refill.
    bool shownPopup25 = false;
    Color32 redColor{255, 0, 0, 255};
    Color32 yellowColor{230, 230, 100, 255};
    Color32 greenColor{75, 180, 90, 255};
    Color32 blueColor{155, 225, 255, 255};

    bool CanUpgradeO2Tank() const;
    bool UpgradeO2Tank();
    void SetO2TankUpgradeLevel(O2TankLevel_ENUM level);
    static float GetO2TankSizeFromLevel(O2TankLevel_ENUM level);

    void DecrementO2Move() { DecrementO2(moveDecrement); }
    void DecrementO2Jump() { DecrementO2(jumpDecrement); }
    void DecrementO2Mine() { DecrementO2(mineDecrement); }
    // Spends the amount. Exactly empty is still alive; going below empty uses a held refill or kills.
    void DecrementO2(float amount);
    // Tank full, bar coloured, the 25% warning re-armed.
    void RefillO2Tank();
    // The bar runs red, yellow, green, blue as the share left grows; below a quarter it warns once.
    void SetO2BarColor();
    float GetO2RemainingPercentage() const { return O2Remaining / currO2TankSize * 100.0f; }

    void Start() override;
};

}  // namespace lodestar
