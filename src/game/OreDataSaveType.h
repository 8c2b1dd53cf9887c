#pragma once

#include "mine/OreData.h"
#include "platform/save/SaveType.h"

namespace lodestar {

// Saves a loose pickup in 28 bytes: location, type, originalTilePosition.
class OreDataSaveType : public SaveType<OreData> {
public:
    OreDataSaveType() : SaveType("OreData") {}

    void Write(const OreData& record, SaveWriter& writer) const override;
    void ReadInto(SaveReader& reader, OreData& record) const override;
};

}  // namespace lodestar
