#pragma once

#include "platform/core/Component.h"
#include "player/InventoryItem.h"
#include "player/InventoryItem_Enum.h"

#include <vector>

namespace lodestar {

// The player's item table, beside the hub.
class PlayerInventory : public Component {
public:
    // One row per InventoryItem_Enum value, with the counts a new slot starts with.
    std::vector<InventoryItem> inventory;

    PlayerInventory();

    // The row's count is above 0.
    bool Own(InventoryItem_Enum item) const;
};

}  // namespace lodestar
