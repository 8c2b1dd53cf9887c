#pragma once

#include "platform/core/Color32.h"
#include "platform/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace lodestar {

// Five shades of one material, darkest first: outline, shadow, base, light, highlight. Shadows lean
// cool and highlights warm, as the light comes from the top-left.
struct Ramp {
    Color32 outline, shadow, base, light, highlight;
    static Ramp From(Color32 base, float contrast = 1.0f);
    Color32 operator[](int i) const;
};

// Pixel-art brushes over a bitmap. Every random choice comes from a hash of the position and a seed,
// so the same call paints the same picture on every run.
class Painter {
public:
    Painter(Bitmap& target, uint32_t seed) : b_(target), seed_(seed) {}

    Bitmap& bitmap() { return b_; }
    int width() const { return b_.width(); }
    int height() const { return b_.height(); }

    static uint32_t Hash(int x, int y, uint32_t seed);
    // 0..1 per pixel.
    float Noise(int x, int y, uint32_t salt = 0) const;
    // Smooth noise in 0..1 with features about `scale` pixels wide; wraps every `period` pixels.
    float Smooth(float x, float y, float scale, uint32_t salt = 0, int period = 16) const;

    void Set(int x, int y, Color32 c) { b_.SetPixel(x, y, c); }
    void Blend(int x, int y, Color32 c) { b_.BlendPixel(x, y, c); }
    Color32 Get(int x, int y) const { return b_.GetPixel(x, y); }
    bool Opaque(int x, int y) const { return b_.GetPixel(x, y).a > 0; }
    void Rect(int x, int y, int w, int h, Color32 c) { b_.FillRect(x, y, w, h, c); }
    void Line(int x0, int y0, int x1, int y1, Color32 c);
    void Disc(float cx, float cy, float r, Color32 c);
    void Ellipse(float cx, float cy, float rx, float ry, Color32 c);
    // Convex or not, filled by the even-odd rule; points in pixels.
    void Polygon(const std::vector<std::pair<float, float>>& points, Color32 c);
    // Paints every pixel where inside(x, y) holds.
    void Mask(const std::function<bool(int, int)>& inside, Color32 c);
    // A checkerboard of two colours where inside holds: the classic dither between two shades.
    void Dither(const std::function<bool(int, int)>& inside, Color32 a, Color32 b);

    // Shades the opaque pixels of a blob by their distance to its edges: lit towards the top-left,
    // shadowed towards the bottom-right.
    void ShadeBlob(const std::function<bool(int, int)>& inside, const Ramp& ramp);
    // Draws an outline of colour c on transparent pixels next to opaque ones.
    void Outline(Color32 c, bool diagonals = false);
    // Lights the top and left edge pixels of the opaque area and darkens the bottom and right ones.
    void Bevel(Color32 light, Color32 dark);
    // Multiplies the alpha of every pixel outside inside(x, y) to zero (cuts a shape out).
    void Cut(const std::function<bool(int, int)>& keep);
    void Stamp(const Bitmap& art, int x, int y) { b_.Blit(art, x, y); }

private:
    Bitmap& b_;
    uint32_t seed_;
};

// Mixes two colours (t = 0: a, 1: b), alpha included.
Color32 Mix(Color32 a, Color32 b, float t);
Color32 WithAlpha(Color32 c, uint8_t a);
Color32 Hex(uint32_t rgb);

}  // namespace lodestar
