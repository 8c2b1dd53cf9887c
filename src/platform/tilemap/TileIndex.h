#pragma once

#include <cstdint>

namespace lodestar {

// A cell address of a tile layer: row 0 is the top row and rows grow downward; column 0 is the left.
struct TileIndex {
    int32_t row = 0;
    int32_t column = 0;

    constexpr TileIndex() = default;
    constexpr TileIndex(int32_t r, int32_t c) : row(r), column(c) {}
    constexpr bool operator==(const TileIndex&) const = default;
};

}  // namespace lodestar
