#pragma once

#include "game/Singleton.h"

namespace lodestar {

// The owner of the running mine.
class MineManager : public Singleton<MineManager> {
public:
    // Set once the player may save (after the level's saved state is restored).
    bool savingEnabled = false;
};

}  // namespace lodestar
