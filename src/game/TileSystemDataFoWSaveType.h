#pragma once

#include "mine/TileSystemDataFoW.h"
#include "platform/save/SaveType.h"

namespace lodestar {

// The fog cells of the older format (18 bytes); the game only reads them.
class TileSystemDataFoWSaveType : public SaveType<TileSystemDataFoW> {
public:
    TileSystemDataFoWSaveType() : SaveType("TileSystemDataFoW") {}

    void Write(const TileSystemDataFoW& record, SaveWriter& writer) const override;
    void ReadInto(SaveReader& reader, TileSystemDataFoW& record) const override;
};

}  // namespace lodestar
