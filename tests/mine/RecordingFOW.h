#pragma once

#include "mine/FOWSystem.h"
#include "mine/MineGenerator.h"
#include "mine/MineManager.h"
#include "mine/TileMapSerializer.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/TileIndex.h"
#include "scenes/LoadingScene.h"

#include <set>
#include <utility>
#include <vector>

namespace lodestar {

// Keeps every reveal as the (x, y) texel it was asked for, hands out revealedBuffer to be saved and
// keeps every buffer it is given.
class RecordingFOW : public FOWSystem {
public:
    // A recording fog beside the loading scene's own, handed to the generator, the serializer and the
    // manager in its place.
    static RecordingFOW* InstallOn(const LoadingSceneMine& mine) {
        auto* fog = mine.fogOfWar->gameObject()->AddComponent<RecordingFOW>();
        mine.mineGenerator->fogOfWarSystem = fog;
        mine.tileMapSerializer->fogOfWarSystem = fog;
        mine.mineManager->fogOfWarSystem = fog;
        return fog;
    }

    void SetRevealedIndexFromTileIndex(int x, int y, uint8_t value) override {
        reveals.push_back({x, y});
        values.push_back(value);
    }
    std::vector<uint8_t> GetRevealedBuffer() override { return revealedBuffer; }
    void SetRevealedBuffer(const std::vector<uint8_t>& bytes) override { buffersSet.push_back(bytes); }

    // The value last written for cell (row, column), or -1 when it was never written.
    int LastValue(int row, int column) const {
        for (size_t i = reveals.size(); i-- > 0;)
            if (reveals[i].first == column && reveals[i].second == row + 1) return values[i];
        return -1;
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
    std::vector<uint8_t> revealedBuffer;
    std::vector<std::vector<uint8_t>> buffersSet;
};

}  // namespace lodestar
