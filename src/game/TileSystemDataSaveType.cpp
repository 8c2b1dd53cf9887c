/*
 * Turns one map cell into a flat run of values and back. Write puts down the position and then
 * four layers of the same shape, and ReadInto takes them up in the same order. No names or tags go
 * between the values, so the order of the calls is the format.
 */
#include "game/TileSystemDataSaveType.h"

namespace lodestar {

void TileSystemDataSaveType::Write(const TileSystemData& record, SaveWriter& writer) const {
    writer.WriteInt(record.row);
    writer.WriteInt(record.col);
    writer.WriteBool(record.mineBrushExists);
    writer.WriteInt(record.mineBrush);
    writer.WriteByte(record.mineVariation);
    writer.WriteInt(record.mineRotation);
    // A layer's fields are written even when its flag is false, which keeps the offsets fixed: 8
    // bytes of position and 10 per layer put background at byte 18, support at 28 and bridge at
    // 38.
    writer.WriteBool(record.bkgBrushExists);
    writer.WriteInt(record.bkgBrush);
    writer.WriteByte(record.bkgVariation);
    writer.WriteInt(record.bkgRotation);
    writer.WriteBool(record.supportBrushExists);
    writer.WriteInt(record.supportBrush);
    writer.WriteByte(record.supportVariation);
    writer.WriteInt(record.supportRotation);
    writer.WriteBool(record.bridgeBrushExists);
    writer.WriteInt(record.bridgeBrush);
    writer.WriteByte(record.bridgeVariation);
    writer.WriteInt(record.bridgeRotation);
}

void TileSystemDataSaveType::ReadInto(SaveReader& reader, TileSystemData& record) const {
    record.row = reader.ReadInt();
    record.col = reader.ReadInt();
    record.mineBrushExists = reader.ReadBool();
    record.mineBrush = reader.ReadInt();
    record.mineVariation = reader.ReadByte();
    record.mineRotation = reader.ReadInt();
    record.bkgBrushExists = reader.ReadBool();
    record.bkgBrush = reader.ReadInt();
    record.bkgVariation = reader.ReadByte();
    record.bkgRotation = reader.ReadInt();
    record.supportBrushExists = reader.ReadBool();
    record.supportBrush = reader.ReadInt();
    record.supportVariation = reader.ReadByte();
    record.supportRotation = reader.ReadInt();
    record.bridgeBrushExists = reader.ReadBool();
    record.bridgeBrush = reader.ReadInt();
    record.bridgeVariation = reader.ReadByte();
    record.bridgeRotation = reader.ReadInt();
}

}  // namespace lodestar
