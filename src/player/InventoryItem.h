#pragma once

#include "player/ItemType_Enum.h"

#include <cstdint>
#include <string>
#include <utility>

namespace lodestar {

// One row of the item table; saved field by field by InventoryItemSaveType.
struct InventoryItem {
    std::string nameString;  // display key, shown as the localised "Store/" + nameString
    int32_t num = 0;         // count held; 0 or 1 for a one-time item, uses for the saw
    int32_t price = 0;
    ItemType_Enum itemType = ItemType_Enum::Equipment;
    std::string saveString;  // the count's tag in the slot file

    InventoryItem() = default;
    InventoryItem(std::string nameString_, int32_t num_, int32_t price_, ItemType_Enum itemType_,
                  std::string saveString_)
        : nameString(std::move(nameString_)), num(num_), price(price_), itemType(itemType_),
          saveString(std::move(saveString_)) {}
};

}  // namespace lodestar
