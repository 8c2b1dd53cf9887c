#pragma once

#include "player/InventoryItem.h"
#include "platform/save/SaveType.h"

namespace lodestar {

// Saves an item row: nameString, num, price, itemType, saveString.
class InventoryItemSaveType : public SaveType<InventoryItem> {
public:
    InventoryItemSaveType() : SaveType("InventoryItem") {}

    void Write(const InventoryItem& record, SaveWriter& writer) const override;
    void ReadInto(SaveReader& reader, InventoryItem& record) const override;
};

}  // namespace lodestar
