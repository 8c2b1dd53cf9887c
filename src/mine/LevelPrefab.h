#pragma once

#include "platform/core/Prefab.h"

namespace lodestar {

// The four prepared layers of a hand-made mine.
struct LevelPrefab {
    Prefab mineTileSystemPrefab;
    Prefab backgroundTileSystemPrefab;
    Prefab supportTileSystemPrefab;
    Prefab bridgeTileSystemPrefab;
};

}  // namespace lodestar
