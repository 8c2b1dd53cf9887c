#pragma once

#include "platform/render/Renderable.h"
#include "platform/render/TileChunkCache.h"
#include "platform/render/TileChunkSource.h"

#include <string>
#include <vector>

namespace lodestar {

// A small tile layer of the gallery: a grid of look keys drawn through the chunk cache, the way the
// mine's layers are drawn. Its object's position is the top-left corner of cell (0, 0).
class ArtGalleryLayer : public Renderable, public TileChunkSource {
public:
    // One string per row; each character picks a look from the legend (space: empty).
    void SetCells(const std::vector<std::string>& rows, const std::vector<std::pair<char, std::string>>& legend);

    int rows() const override { return static_cast<int>(cells_.size()); }
    int columns() const override { return cells_.empty() ? 0 : static_cast<int>(cells_[0].size()); }
    uint64_t chunkVersion(int, int) const override { return version_; }
    CellLook lookAt(int row, int column) const override;
    void Draw(RenderContext& ctx) override;

private:
    std::vector<std::vector<const Sprite*>> cells_;
    uint64_t version_ = 0;
    TileChunkCache chunks_;
};

}  // namespace lodestar
