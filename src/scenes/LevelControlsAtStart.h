#pragma once

#include "platform/core/Component.h"

namespace lodestar {

// Picks the level's control scheme from the device settings at the level's start, as the pause
// menu's start will once the level has one (ShowLevelControlScheme).
class LevelControlsAtStart : public Component {
public:
    // After the display has found its read-outs (0), before the player hub starts (10).
    static constexpr int kExecutionOrder = 1;

    void Start() override;
};

}  // namespace lodestar
