#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TileChunkSource.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace lodestar {

class RenderContext;

// Draws a tile layer chunk by chunk: each chunk's cells are painted into one picture (16 pixels a
// cell), kept, and repainted only when the layer reports a new version for it; only the chunks in
// view are painted and drawn. Solid stretches of a chunk are drawn without blending and empty
// cells not at all. Looks larger than a cell (the rocket, the store) do not fit a chunk: they are
// drawn as sprites after the chunk, their pivot on the cell's centre.
class TileChunkCache {
public:
    explicit TileChunkCache(int chunkSize = 30);
    ~TileChunkCache();
    TileChunkCache(const TileChunkCache&) = delete;
    TileChunkCache& operator=(const TileChunkCache&) = delete;

    // topLeft: the world position of the top-left corner of cell (0, 0); its z is the layer's depth.
    void Draw(RenderContext& ctx, const TileChunkSource& source, const Vector3& topLeft, Color tint = Color::white());
    // Forgets every painted chunk (the layer was rebuilt or resized).
    void Clear();

    int chunkSize() const { return chunkSize_; }
    // Chunks painted so far (tests read it to see that unchanged chunks are not repainted).
    int paintCount() const { return paintCount_; }

private:
    struct Overlay {
        const Sprite* sprite;
        int row, column;
        bool flipX;
    };
    // A rectangle of cells of one chunk that are all solid, or all partly see-through.
    struct Span {
        int row, column, rows, columns;
        bool opaque;
    };
    struct Chunk {
        uint64_t version = 0;
        bool painted = false;
        std::shared_ptr<Bitmap> bitmap;
        std::vector<Span> spans;
        std::vector<Overlay> overlays;
    };

    void Paint(Chunk& chunk, const TileChunkSource& source, int chunkRow, int chunkColumn);

    int chunkSize_;
    std::map<std::pair<int, int>, Chunk> chunks_;
    int rows_ = -1, columns_ = -1;
    int paintCount_ = 0;
};

}  // namespace lodestar
