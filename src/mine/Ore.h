#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"

namespace lodestar {

// An ore pickup lying loose in the mine (every template of MineManager::ore_prefabs carries one). Only
// its kind is here so far; collecting it, opening boxes and answering the artefact radar come with the
// pickups themselves.
class Ore : public Component {
public:
    TileOre_ENUM type = TileOre_ENUM::_Invalid;
};

}  // namespace lodestar
