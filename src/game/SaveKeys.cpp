/*
 * Builds the keys whose tag depends on a number or an item; each call makes a new key, so
 * LevelCleared(2) has the tag "level2cleared".
 */
#include "game/SaveKeys.h"

#include "player/PlayerInventory.h"

namespace lodestar::SaveKeys {

SaveKey<bool> LevelCleared(int32_t world) {
    return {"level" + std::to_string(world) + "cleared", SaveFileKind::Slot, false};
}

SaveKey<int32_t> ItemCount(InventoryItem_Enum item) {
    // The item's number is the row index, so the table must keep the enumeration's order.
    const InventoryItem& row = PlayerInventory::StartTable().at(static_cast<size_t>(item));
    return {row.saveString, SaveFileKind::Slot, row.num, kCount};
}

SaveKey<Vector3> DroppedBackpackLocation(int32_t i) {
    return {"droppedBackpackLocation" + std::to_string(i), SaveFileKind::Level};
}

SaveKey<OreList> DroppedBackpackList(int32_t i) {
    return {"droppedBackpackList" + std::to_string(i), SaveFileKind::Level, {}, kOreKinds};
}

}  // namespace lodestar::SaveKeys
