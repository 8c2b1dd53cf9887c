#pragma once

#include "platform/core/Singleton.h"
#include "mine/BrushArray2D.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <vector>

namespace lodestar {

class FloatingText;
class GameObject;

// The owner of the running mine.
class MineManager : public Singleton<MineManager> {
public:
    // Item brushes by TileItem_ENUM, variant 0.
    Ref<BrushArray2D> item_brushes;
    // Cell centres of the artefacts still buried in the mine.
    std::vector<Vector3> artifactLocationList;
    // Dropped backpacks lying in the mine.
    std::vector<Ref<GameObject>> droppedBackpackLocationList;
    // The map is built or loaded; the loading scene waits for it.
    bool MapLoaded = false;
    // The display of floating messages near the player.
    Ref<FloatingText> floatingText;
    // The cell where the player reappears, and where the character starts; the respawn pad sets both.
    TileIndex respawnPoint;
    Vector3 startPoint;
    // Set once the player may save (after the level's saved state is restored).
    bool savingEnabled = false;
};

}  // namespace lodestar
