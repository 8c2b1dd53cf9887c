#pragma once

#include "mine/FOWSystem.h"
#include "platform/tilemap/TileIndex.h"

#include <set>
#include <utility>
#include <vector>

namespace lodestar {

// Keeps every reveal as the (x, y) texel it was asked for.
class RecordingFOW : public FOWSystem {
public:
    void SetRevealedIndexFromTileIndex(int x, int y, uint8_t value) override {
        reveals.push_back({x, y});
        values.push_back(value);
    }
    // The cell (row, column) a reveal of texel (x, y) stands for: (y - 1, x).
    bool Revealed(int row, int column) const {
        for (const auto& [x, y] : reveals)
            if (x == column && y == row + 1) return true;
        return false;
    }
    std::set<std::pair<int, int>> RevealedCells() const {
        std::set<std::pair<int, int>> cells;
        for (const auto& [x, y] : reveals) cells.insert({y - 1, x});
        return cells;
    }

    std::vector<std::pair<int, int>> reveals;
    std::vector<uint8_t> values;
};

}  // namespace lodestar
