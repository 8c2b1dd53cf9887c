/*
 * Writes and reads an item row as five values in a fixed order. The calls pass no field names, so
 * a change to the order or types in Write must be matched in ReadInto.
 */
#include "game/InventoryItemSaveType.h"

namespace lodestar {

void InventoryItemSaveType::Write(const InventoryItem& record, SaveWriter& writer) const {
    writer.WriteString(record.nameString);
    writer.WriteInt(record.num);
    writer.WriteInt(record.price);
    writer.WriteEnum(record.itemType);
    writer.WriteString(record.saveString);
}

void InventoryItemSaveType::ReadInto(SaveReader& reader, InventoryItem& record) const {
    record.nameString = reader.ReadString();
    record.num = reader.ReadInt();
    record.price = reader.ReadInt();
    record.itemType = reader.ReadEnum<ItemType_Enum>();
    record.saveString = reader.ReadString();
}

}  // namespace lodestar
