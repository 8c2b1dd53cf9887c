/*
 * Draw works out which chunks the camera can see, has Paint refresh those that are new or whose
 * version differs, then draws their spans and after them the oversized looks. Paint turns a
 * chunk's cells into a bitmap and two lists: spans, counted in cells from the chunk's own corner,
 * and overlays, counted in cells of the whole layer. Chunks scrolled out of view stay in chunks_
 * until Clear or a change of the layer's size.
 */
#include "platform/render/TileChunkCache.h"

#include "platform/core/Mathf.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

namespace {
constexpr int kCellPixels = 16;
}

// At least 1, because Draw divides cell numbers by the chunk size.
TileChunkCache::TileChunkCache(int chunkSize) : chunkSize_(std::max(1, chunkSize)) {}
TileChunkCache::~TileChunkCache() = default;

void TileChunkCache::Clear() { chunks_.clear(); }

// Rebuilds the picture, overlays and spans from scratch. The bitmap has the full chunk size even
// at the layer's right and bottom edges: with chunks of 30, chunk column 1 of a layer 40 columns
// wide fills 10 columns and leaves the other 20 transparent.
void TileChunkCache::Paint(Chunk& chunk, const TileChunkSource& source, int chunkRow, int chunkColumn) {
    int r0 = chunkRow * chunkSize_, c0 = chunkColumn * chunkSize_;
    int rows = std::min(chunkSize_, source.rows() - r0), cols = std::min(chunkSize_, source.columns() - c0);
    if (chunk.bitmap == nullptr) chunk.bitmap = std::make_shared<Bitmap>(chunkSize_ * kCellPixels, chunkSize_ * kCellPixels);
    Bitmap& b = *chunk.bitmap;
    b.Fill(Color32(0, 0, 0, 0));
    chunk.overlays.clear();
    // 0 empty, 1 solid, 2 partly see-through.
    std::vector<int> kind(static_cast<size_t>(chunkSize_ * chunkSize_), 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            CellLook look = source.lookAt(r0 + r, c0 + c);
            if (look.sprite == nullptr || !look.sprite->valid()) continue;
            const Bitmap& art = *look.sprite->bitmap;
            // The cell's kind stays 0 here, so no span covers it. The overlay keeps a bare
            // pointer: the sprite has to outlive the painted chunk.
            if (art.width() > kCellPixels || art.height() > kCellPixels) {
                chunk.overlays.push_back({look.sprite, r0 + r, c0 + c, look.flipX});
                continue;
            }
            if (look.quarterTurns % 4 == 0 && !look.flipX) {
                b.Blit(art, c * kCellPixels, r * kCellPixels);
            } else {
                Bitmap turned = art.Rotated(look.quarterTurns);
                b.Blit(look.flipX ? turned.FlippedX() : turned, c * kCellPixels, r * kCellPixels);
            }
            // Read back from the painted cell rather than from the art, so a solid sprite smaller
            // than the cell counts as partly see-through because of the clear pixels around it.
            bool any = false, all = true;
            for (int y = 0; y < kCellPixels; ++y)
                for (int x = 0; x < kCellPixels; ++x) {
                    uint8_t a = b.GetPixel(c * kCellPixels + x, r * kCellPixels + y).a;
                    any = any || a > 0;
                    all = all && a == 255;
                }
            kind[static_cast<size_t>(r * chunkSize_ + c)] = !any ? 0 : (all ? 1 : 2);
        }
    }
    // Runs of one kind along each row, grown downward while the next row has the same run.
    chunk.spans.clear();
    // Indices of the spans that reached the previous row; pointers would dangle once push_back
    // reallocates. Kinds 1 1 2 0 in row 0 open a solid span of two cells and a see-through one of
    // one cell; 1 1 0 0 in row 1 grows the first to two rows and ends the second.
    std::vector<size_t> open;
    for (int r = 0; r < rows; ++r) {
        std::vector<size_t> stillOpen;
        for (int c = 0; c < cols;) {
            int k = kind[static_cast<size_t>(r * chunkSize_ + c)];
            int end = c + 1;
            while (end < cols && kind[static_cast<size_t>(r * chunkSize_ + end)] == k) ++end;
            if (k != 0) {
                bool grown = false;
                for (size_t i : open) {
                    Span& s = chunk.spans[i];
                    if (s.column == c && s.columns == end - c && s.opaque == (k == 1) && s.row + s.rows == r) {
                        ++s.rows;
                        stillOpen.push_back(i);
                        grown = true;
                        break;
                    }
                }
                if (!grown) {
                    chunk.spans.push_back({r, c, 1, end - c, k == 1});
                    stillOpen.push_back(chunk.spans.size() - 1);
                }
            }
            c = end;
        }
        open = std::move(stillOpen);
    }
    chunk.painted = true;
    chunk.version = source.chunkVersion(chunkRow, chunkColumn);
    ++paintCount_;
}

void TileChunkCache::Draw(RenderContext& ctx, const TileChunkSource& source, const Vector3& topLeft, Color tint) {
    const Camera* camera = ctx.camera();
    if (camera == nullptr || source.rows() <= 0 || source.columns() <= 0) return;
    // Chunks at the old edge were painted with the old row and column limits, so a new size
    // discards them all, whatever their versions say.
    if (rows_ != source.rows() || columns_ != source.columns()) {
        chunks_.clear();
        rows_ = source.rows();
        columns_ = source.columns();
    }
    // The part of the layer's plane in view.
    Camera::Pose pose = camera->pose(true);
    float distance = Vector3::Dot(topLeft - pose.position, pose.rotation * Vector3::forward());
    if (!camera->orthographic && distance <= camera->nearClipPlane) return;
    float halfH = camera->ViewHeightAt(distance) * 0.5f, halfW = halfH * camera->aspect();
    Vector3 centre = pose.position + pose.rotation * Vector3(0, 0, distance);
    // A turned camera sees a turned box; its bounding circle is enough to pick chunks.
    float reach = std::sqrt(halfW * halfW + halfH * halfH);
    float xMin = centre.x - reach, xMax = centre.x + reach, yMin = centre.y - reach, yMax = centre.y + reach;
    // floor rather than a bare cast, which rounds towards zero: a view ending 0.5 left of the
    // layer gives column -1 and an empty range, where a cast would give column 0. Rows grow
    // downward, so the view's upper edge gives the first row: a layer top at y 10 and yMax 7.5
    // give row 2.
    int colFirst = std::max(0, static_cast<int>(std::floor(xMin - topLeft.x)));
    int colLast = std::min(source.columns() - 1, static_cast<int>(std::floor(xMax - topLeft.x)));
    int rowFirst = std::max(0, static_cast<int>(std::floor(topLeft.y - yMax)));
    int rowLast = std::min(source.rows() - 1, static_cast<int>(std::floor(topLeft.y - yMin)));
    if (colFirst > colLast || rowFirst > rowLast) return;
    float world = static_cast<float>(chunkSize_);
    for (int cr = rowFirst / chunkSize_; cr <= rowLast / chunkSize_; ++cr) {
        for (int cc = colFirst / chunkSize_; cc <= colLast / chunkSize_; ++cc) {
            Chunk& chunk = chunks_[{cr, cc}];
            if (!chunk.painted || chunk.version != source.chunkVersion(cr, cc)) Paint(chunk, source, cr, cc);
            float left = topLeft.x + cc * world, top = topLeft.y - cr * world;
            for (const Span& s : chunk.spans) {
                PixelRect src{static_cast<float>(s.column * kCellPixels), static_cast<float>(s.row * kCellPixels),
                              static_cast<float>(s.columns * kCellPixels), static_cast<float>(s.rows * kCellPixels)};
                Vector3 middle(left + s.column + s.columns * 0.5f, top - s.row - s.rows * 0.5f, topLeft.z);
                // A faded tint needs blending even where the cells themselves are solid.
                bool solid = s.opaque && tint.a >= 1.0f;
                ctx.DrawWorldBitmap(chunk.bitmap, &src, middle, Vector2(static_cast<float>(s.columns), static_cast<float>(s.rows)),
                                    0.0f, tint, solid ? BlendMode::None : BlendMode::Blend);
            }
        }
    }
    // A separate pass, so that an oversized look reaching into a neighbouring chunk is not covered
    // by that chunk's cells. The ranges match the first pass, so the lookup finds chunks already
    // painted.
    for (int cr = rowFirst / chunkSize_; cr <= rowLast / chunkSize_; ++cr) {
        for (int cc = colFirst / chunkSize_; cc <= colLast / chunkSize_; ++cc) {
            for (const Overlay& o : chunks_[{cr, cc}].overlays) {
                Vector3 cell(topLeft.x + o.column + 0.5f, topLeft.y - o.row - 0.5f, topLeft.z);
                ctx.DrawSprite(*o.sprite, cell, 0.0f, Vector2(o.flipX ? -1.0f : 1.0f, 1.0f), tint);
            }
        }
    }
}

}  // namespace lodestar
