#pragma once

#include "game/Singleton.h"
#include "player/PlayerStatistics.h"

namespace lodestar {

// The player's hub in the level scene.
class PlayerManager : public Singleton<PlayerManager> {
public:
    PlayerStatistics playerStats;
};

}  // namespace lodestar
