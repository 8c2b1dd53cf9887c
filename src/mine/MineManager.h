#pragma once

#include "platform/core/Singleton.h"
#include "mine/BrushArray2D.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

#include <vector>

namespace lodestar {

// The owner of the running mine.
class MineManager : public Singleton<MineManager> {
public:
    // Item brushes by TileItem_ENUM, variant 0.
    Ref<BrushArray2D> item_brushes;
    // Cell centres of the artefacts still buried in the mine.
    std::vector<Vector3> artifactLocationList;
    // The map is built or loaded; the loading scene waits for it.
    bool MapLoaded = false;
    // Where the character starts; the respawn pad sets it.
    Vector3 startPoint;
    // Set once the player may save (after the level's saved state is restored).
    bool savingEnabled = false;
};

}  // namespace lodestar
