#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/TileSystem.h"

namespace lodestar {

// Holds the mine's four tile layers; its object is the parent of the four layer objects. The generator
// sets them; everything else reads them here.
class TileSystemManager : public Singleton<TileSystemManager> {
public:
    Ref<TileSystem> MineTileSystem;
    Ref<TileSystem> BackgroundTileSystem;
    Ref<TileSystem> SupportTileSystem;
    Ref<TileSystem> BridgeTileSystem;
};

}  // namespace lodestar
