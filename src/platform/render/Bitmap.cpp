/*
 * Stores pixels row by row and edits them with clipping, so drawing partly or wholly outside is
 * harmless. BlendPixel and Blit go through one source-over formula, while SetPixel, the fills and
 * Copy overwrite. The drawing methods raise the version once per call that reaches the end,
 * whereas flips and turns leave this bitmap alone and return another.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>

namespace lodestar {

// Negative sizes become 0. The sizes are declared before the pixels, so they are ready when the
// pixel count is computed.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Bitmap::SetPixel(int x, int y, Color32 c) {
    if (!Contains(x, y)) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
    ++version_;
}

namespace {
Color32 Over(Color32 dst, Color32 src) {
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
    // resulting alpha. Red 200 at alpha 128 over opaque red 100 gives (200 * 128 + 100 * 127) /
    // 255 = 150.
    int sa = src.a, da = dst.a * (255 - sa) / 255;
    int outA = sa + da;
    if (outA == 0) return Color32(0, 0, 0, 0);
    auto mix = [&](int s, int d) { return static_cast<uint8_t>((s * sa + d * da) / outA); };
    return Color32(mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<uint8_t>(outA));
}
}  // namespace

void Bitmap::BlendPixel(int x, int y, Color32 c) {
    if (!Contains(x, y)) return;
    Color32& p = pixels_[static_cast<size_t>(y) * width_ + x];
    p = Over(p, c);
    ++version_;
}

void Bitmap::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
    ++version_;
}

void Bitmap::FillRect(int x, int y, int w, int h, Color32 c) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipping can leave an empty range, as can a negative size; then no pixel changes, though the
    // version still rises.
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<size_t>(yy) * width_ + xx] = c;
    ++version_;
}

void Bitmap::Blit(const Bitmap& src, int x, int y) { Blit(src, 0, 0, src.width(), src.height(), x, y); }

void Bitmap::Blit(const Bitmap& src, int sx, int sy, int sw, int sh, int x, int y) {
    for (int j = 0; j < sh; ++j) {
        int dy = y + j;
        if (dy < 0 || dy >= height_) continue;
        for (int i = 0; i < sw; ++i) {
            int dx = x + i;
            // Both ends are clipped separately: a sub-rectangle reaching past the source skips
            // those pixels instead of reading beyond its storage.
            if (dx < 0 || dx >= width_ || !src.Contains(sx + i, sy + j)) continue;
            Color32& p = pixels_[static_cast<size_t>(dy) * width_ + dx];
            p = Over(p, src.pixels_[static_cast<size_t>(sy + j) * src.width_ + sx + i]);
        }
    }
    ++version_;
}

void Bitmap::Copy(const Bitmap& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j) {
        int dy = y + j;
        if (dy < 0 || dy >= height_) continue;
        for (int i = 0; i < src.width(); ++i) {
            int dx = x + i;
            if (dx < 0 || dx >= width_) continue;
            pixels_[static_cast<size_t>(dy) * width_ + dx] = src.pixels_[static_cast<size_t>(j) * src.width_ + i];
        }
    }
    ++version_;
}

Bitmap Bitmap::FlippedX() const {
    Bitmap out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.pixels_[static_cast<size_t>(y) * width_ + x] = GetPixel(width_ - 1 - x, y);
    return out;
}

Bitmap Bitmap::Rotated(int quarterTurns) const {
    // The remainder of a negative number is negative in C++, so 4 is added: -1 becomes 3, one turn
    // anticlockwise.
    int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0) return *this;
    bool swap = q % 2 == 1;
    Bitmap out(swap ? height_ : width_, swap ? width_ : height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int nx = x, ny = y;
            // In a 3 x 2 bitmap the top-left pixel (0, 0) goes to (1, 0), the top-right of the 2 x
            // 3 result; with three turns it goes to (0, 2), the bottom-left.
            if (q == 1) { nx = height_ - 1 - y; ny = x; }
            if (q == 2) { nx = width_ - 1 - x; ny = height_ - 1 - y; }
            if (q == 3) { nx = y; ny = width_ - 1 - x; }
            out.pixels_[static_cast<size_t>(ny) * out.width_ + nx] = GetPixel(x, y);
        }
    }
    return out;
}

}  // namespace lodestar
