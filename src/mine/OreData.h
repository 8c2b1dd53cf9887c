#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Vector3.h"

namespace lodestar {

// The saved form of one loose ore pickup.
struct OreData {
    Vector3 location;
    TileOre_ENUM type = TileOre_ENUM::Iron;
    Vector3 originalTilePosition;  // an artefact's source tile centre
};

}  // namespace lodestar
