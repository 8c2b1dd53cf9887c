#pragma once

#include "platform/core/Singleton.h"
#include "mine/BrushArray2D.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tilemap/TileIndex.h"

#include <cstdint>
#include <vector>

namespace lodestar {

class FloatingText;
class GameObject;
class TileMapSerializer;

// The owner of the running mine.
class MineManager : public Singleton<MineManager> {
public:
    // Item brushes by TileItem_ENUM, variant 0.
    Ref<BrushArray2D> item_brushes;
    // Cell centres of the artefacts still buried in the mine.
    std::vector<Vector3> artifactLocationList;
    Ref<TileMapSerializer> tileMapSerializer;
    // Dropped backpacks lying in the mine.
    std::vector<Ref<GameObject>> droppedBackpackLocationList;
    // The map is built or loaded; the loading scene waits for it.
    bool MapLoaded = false;
    // The display of floating messages near the player.
    Ref<FloatingText> floatingText;
    // The cell where the player reappears, and where the character starts; the respawn pad sets both.
    TileIndex respawnPoint;
    Vector3 startPoint;
    // Row of the respawn cell; depth is shown from it.
    int32_t startLevel = 0;
    // Set once the player may save (after the level's saved state is restored).
    bool savingEnabled = false;

    // ---- Saving (MineManagerSaving.cpp) ----
    // The game of the current slot and world; nothing in the tutorial or a challenge level.
    void SaveGame();
    // The saved game of the current slot and world into the freshly built level.
    void LoadGame();
};

}  // namespace lodestar
