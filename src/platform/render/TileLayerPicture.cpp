/*
 * Flattens a stack of tile layers into one bitmap without a camera or renderer. Paint draws every
 * layer at 16 pixels a cell into a full-size picture, later layers over earlier ones, and only
 * then averages it down, so the layers are already combined when the detail is reduced.
 */
#include "platform/render/TileLayerPicture.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace lodestar {

namespace {
constexpr int kCellPixels = 16;

void PaintLayer(Bitmap& picture, const TileChunkSource& layer) {
    for (int r = 0; r < layer.rows(); ++r) {
        for (int c = 0; c < layer.columns(); ++c) {
            CellLook look = layer.lookAt(r, c);
            if (look.sprite == nullptr || !look.sprite->valid()) continue;
            Bitmap art = look.quarterTurns % 4 == 0 ? *look.sprite->bitmap : look.sprite->bitmap->Rotated(look.quarterTurns);
            if (look.flipX) art = art.FlippedX();
            if (art.width() <= kCellPixels && art.height() <= kCellPixels) {
                picture.Blit(art, c * kCellPixels, r * kCellPixels);
                continue;
            }
            // A look larger than a cell stands with its pivot on the cell's centre.
            const Vector2 pivot = look.sprite->pivot;
            int centreX = c * kCellPixels + kCellPixels / 2, centreY = r * kCellPixels + kCellPixels / 2;
            int x = centreX - static_cast<int>(pivot.x * static_cast<float>(art.width()));
            // The pivot's y is measured from the bottom while bitmap rows count from the top,
            // hence 1 - pivot.y. Art of 32 x 48 pixels with pivot (0.5, 0) in row 3, column 2 has
            // its centre at (40, 56) and is placed at (24, 8), its bottom edge on the cell's
            // centre.
            int y = centreY - static_cast<int>((1.0f - pivot.y) * static_cast<float>(art.height()));
            picture.Blit(art, x, y);
        }
    }
}

// Averages each factor x factor block into one pixel.
Bitmap Shrink(const Bitmap& full, int factor) {
    if (factor == 1) return full;
    Bitmap small(full.width() / factor, full.height() / factor);
    // Integer division rounds down: with factor 2, two white and two black pixels give 510 / 4 =
    // 127.
    const int n = factor * factor;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    Color32 p = full.GetPixel(x * factor + dx, y * factor + dy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    a += p.a;
                }
            small.SetPixel(x, y, Color32(static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                         static_cast<uint8_t>(b / n), static_cast<uint8_t>(a / n)));
        }
    }
    return small;
}
}  // namespace

Bitmap TileLayerPicture::Paint(const std::vector<const TileChunkSource*>& layers, int pixelsPerCell,
                               Color32 background) {
    if (layers.empty() || layers.front() == nullptr) return {};
    // Testing for zero first keeps the modulo from dividing by zero. Values above 16 fail too,
    // since 16 % 32 is 16. What passes makes the shrink factor a whole number: 4 pixels a cell
    // gives factor 4.
    if (pixelsPerCell <= 0 || kCellPixels % pixelsPerCell != 0) {
        Log::Error("TileLayerPicture: " + std::to_string(pixelsPerCell) + " pixels a cell does not divide 16");
        return {};
    }
    const TileChunkSource& first = *layers.front();
    Bitmap full(first.columns() * kCellPixels, first.rows() * kCellPixels, background);
    for (const TileChunkSource* layer : layers)
        if (layer != nullptr) PaintLayer(full, *layer);
    return Shrink(full, kCellPixels / pixelsPerCell);
}

}  // namespace lodestar
