#pragma once

#include "mine/TileOre_ENUM.h"
#include "platform/core/Component.h"

#include <vector>

namespace lodestar {

// The bag a dying player leaves behind with the ore it carried. Touching it puts the ore back into the
// backpack, last dropped first, as much as fits; the rest waits in the bag for the next touch.
class DroppedBackpack : public Component {
public:
    // The ore it holds, in the order carried.
    std::vector<TileOre_ENUM> backpackList;
    // It has been emptied.
    bool collected = false;

    void CopyToDroppedBackpack(const std::vector<TileOre_ENUM>& ores);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lodestar
