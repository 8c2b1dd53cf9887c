/*
 * Writes and reads one fog cell as a bare run of values, so Write and ReadInto must keep the same
 * order and widths.
 */
#include "game/TileSystemDataFoWSaveType.h"

namespace lodestar {

void TileSystemDataFoWSaveType::Write(const TileSystemDataFoW& record, SaveWriter& writer) const {
    writer.WriteInt(record.row);
    writer.WriteInt(record.col);
    writer.WriteBool(record.fogBrushExists);
    writer.WriteInt(record.fogBrush);
    // The variation is one byte: 4 + 4 + 1 + 4 + 1 + 4 gives the cell's 18.
    writer.WriteByte(record.fogVariation);
    writer.WriteInt(record.fogRotation);
}

void TileSystemDataFoWSaveType::ReadInto(SaveReader& reader, TileSystemDataFoW& record) const {
    record.row = reader.ReadInt();
    record.col = reader.ReadInt();
    record.fogBrushExists = reader.ReadBool();
    record.fogBrush = reader.ReadInt();
    record.fogVariation = reader.ReadByte();
    record.fogRotation = reader.ReadInt();
}

}  // namespace lodestar
