#pragma once

#include <cstdint>

namespace lodestar {

// A fog cell of the older save format, only ever read; fogBrushExists marks a cell still hidden.
struct TileSystemDataFoW {
    int32_t row = 0;
    int32_t col = 0;
    bool fogBrushExists = false;
    int32_t fogBrush = 0;
    uint8_t fogVariation = 0;
    int32_t fogRotation = 0;
};

}  // namespace lodestar
