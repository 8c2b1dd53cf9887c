#pragma once

#include "game/Level_Enum.h"
#include "platform/core/Singleton.h"

#include <cstdint>

namespace lodestar {

// The game state that outlives scene loads: the chosen slot, the world and the mode flags.
class LevelManager : public Singleton<LevelManager> {
public:
    // The instance kept across scene loads.
    static inline Ref<LevelManager> lm;

    bool levelSelectScreen = false;
    Level_Enum currentLevel = Meteor;
    int32_t saveSlot = 0;
    bool newGame = false;
    bool tutorialLevel = false;
    bool challengeLevel = false;
    int32_t challengeLevelNumber = 0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Marks all six worlds cleared in the current slot.
    void ClearAllLevels();
};

}  // namespace lodestar
