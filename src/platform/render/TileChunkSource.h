#pragma once

#include "platform/render/Sprite.h"

#include <cstdint>

namespace lodestar {

// What one cell of a tile layer looks like.
struct CellLook {
    // None: the cell is empty (transparent).
    const Sprite* sprite = nullptr;
    // Quarter turns clockwise (the tile's rotation).
    int quarterTurns = 0;
    bool flipX = false;
};

// The drawing side of a tile layer, as TileChunkCache reads it. A tile layer implements this and,
// in its Renderable::Draw, calls TileChunkCache::Draw with itself:
//
//     class TileSystem : public Renderable, public TileChunkSource {
//         void Draw(RenderContext& ctx) override { chunks_.Draw(ctx, *this, topLeftCorner()); }
//         ...
//     };
//
// Cells are 1 x 1 world units; row 0 is the top row and rows grow downward, columns rightward. The
// layer bumps a chunk's version whenever a cell of that chunk changes its look (paint, erase,
// variation, rotation), and the cache repaints exactly the chunks whose version moved.
class TileChunkSource {
public:
    virtual ~TileChunkSource() = default;
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    // Chunks are chunkSize x chunkSize cells (30 unless the cache says otherwise); chunk (0, 0) holds
    // rows and columns 0..chunkSize-1.
    virtual uint64_t chunkVersion(int chunkRow, int chunkColumn) const = 0;
    virtual CellLook lookAt(int row, int column) const = 0;
};

}  // namespace lodestar
