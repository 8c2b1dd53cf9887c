/*
 * Packs one record as 12 bytes for each vector and 4 for the enumeration, so ReadInto must take
 * the fields in the order Write puts them.
 */
#include "game/OreDataSaveType.h"

namespace lodestar {

void OreDataSaveType::Write(const OreData& record, SaveWriter& writer) const {
    writer.WriteVector3(record.location);
    writer.WriteEnum(record.type);
    writer.WriteVector3(record.originalTilePosition);
}

void OreDataSaveType::ReadInto(SaveReader& reader, OreData& record) const {
    record.location = reader.ReadVector3();
    record.type = reader.ReadEnum<TileOre_ENUM>();
    record.originalTilePosition = reader.ReadVector3();
}

}  // namespace lodestar
