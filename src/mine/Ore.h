#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"

namespace lodestar {

// An ore pickup lying loose in the mine (every template of MineManager::ore_prefabs carries one). So
// far its kind and the opening of boxes; collecting it and answering the artefact radar come with the
// pickups themselves.
class Ore : public Component {
public:
    TileOre_ENUM type = TileOre_ENUM::_Invalid;

    // The heads-up display's Open button on a box: its draws, counted as a box opened; the pickup goes.
    // Any other kind does nothing.
    void OpenBox();
};

}  // namespace lodestar
