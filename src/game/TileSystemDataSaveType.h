#pragma once

#include "mine/TileSystemData.h"
#include "platform/save/SaveType.h"

namespace lodestar {

// Saves a map cell in 48 bytes: row, col, then exists, brush, variation and rotation for the mine,
// background, support and bridge layers.
class TileSystemDataSaveType : public SaveType<TileSystemData> {
public:
    TileSystemDataSaveType() : SaveType("TileSystemData") {}

    void Write(const TileSystemData& record, SaveWriter& writer) const override;
    void ReadInto(SaveReader& reader, TileSystemData& record) const override;
};

}  // namespace lodestar
