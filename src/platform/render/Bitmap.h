#pragma once

#include "platform/core/Color32.h"

#include <cstdint>
#include <vector>

namespace lodestar {

// RGBA pixels in memory, row 0 at the top (as image files store them). The procedural art, text,
// screenshots and the tile chunks are all painted into bitmaps before they become textures.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the bitmap: reads give transparent black, writes are dropped.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Source-over blend of c onto the pixel.
    void BlendPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    void FillRect(int x, int y, int w, int h, Color32 c);
    // Blends src (or its sub-rectangle) with its top-left corner at (x, y).
    void Blit(const Bitmap& src, int x, int y);
    void Blit(const Bitmap& src, int sx, int sy, int sw, int sh, int x, int y);
    // Copies src over the pixels without blending.
    void Copy(const Bitmap& src, int x, int y);
    Bitmap FlippedX() const;
    // Quarter turns clockwise.
    Bitmap Rotated(int quarterTurns) const;

    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }

    // Rises on every change, so cached textures know when to upload again.
    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 0;
};

}  // namespace lodestar
