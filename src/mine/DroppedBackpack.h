#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"

#include <vector>

namespace lodestar {

// The bag a dying player leaves behind with the ore it carried.
class DroppedBackpack : public Component {
public:
    // The ore it holds, in the order carried.
    std::vector<TileOre_ENUM> backpackList;

    void CopyToDroppedBackpack(const std::vector<TileOre_ENUM>& ores);
};

}  // namespace lodestar
