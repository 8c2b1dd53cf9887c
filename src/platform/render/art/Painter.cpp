/*
 * Provides the pixel tools behind the procedural art: colour ramps, repeatable noise, filled
 * shapes and edge effects. Areas are given as predicates on pixel coordinates, and Mask visits the
 * whole bitmap to fill them; Ellipse, Disc and Polygon are predicates handed to it. ShadeBlob
 * finds edges by asking the predicate about neighbours, whereas Outline and Bevel read the alpha
 * already in the bitmap and so belong after the painting. Noise depends only on coordinates, seed
 * and salt, so the same calls give the same picture.
 */
#include "platform/render/art/Painter.h"

#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

// Works on all four channels, alpha included, and rounds to the nearest value: 200 towards 40 at t
// = 0.25 gives 160. Keep t within 0 to 1, because the result is cast to a byte without clamping.
Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

Color32 WithAlpha(Color32 c, uint8_t a) { return Color32(c.r, c.g, c.b, a); }

Color32 Hex(uint32_t rgb) {
    return Color32(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255);
}

// Contrast scales the distance of shadow, light and highlight from the base, but not the outline.
// Above roughly 1.8 the highlight's mix factor passes 1, outside the range Mix can handle.
Ramp Ramp::From(Color32 base, float contrast) {
    // Shadows towards a cool violet, highlights towards a warm cream.
    Color32 cool(40, 30, 70), warm(255, 250, 220), ink(18, 14, 26);
    Ramp r;
    r.base = base;
    r.shadow = Mix(Mix(base, cool, 0.30f * contrast), Color32(0, 0, 0), 0.22f * contrast);
    r.outline = Mix(Mix(base, ink, 0.72f), cool, 0.1f);
    r.light = Mix(base, warm, 0.26f * contrast);
    r.highlight = Mix(base, warm, 0.55f * contrast);
    return r;
}

// Runs from darkest role to brightest. Indices outside 0 to 4 are clamped, so callers may add or
// subtract steps freely.
Color32 Ramp::operator[](int i) const {
    switch (std::clamp(i, 0, 4)) {
        case 0: return outline;
        case 1: return shadow;
        case 2: return base;
        case 3: return light;
        default: return highlight;
    }
}

uint32_t Painter::Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and results match
    // across platforms. Changing a constant changes every texture built on this noise.
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Uses the low 16 bits, giving 0 to 1 with both ends possible. Different salts give separate
// patterns under one seed.
float Painter::Noise(int x, int y, uint32_t salt) const {
    return static_cast<float>(Hash(x, y, seed_ + salt * 7919u) & 0xFFFF) / 65535.0f;
}

float Painter::Smooth(float x, float y, float scale, uint32_t salt, int period) const {
    float fx = x / scale, fy = y / scale;
    // Number of lattice cells before the pattern repeats. With scale 4 and period 16 there are 4,
    // so x = 15 blends column 3 with column 4, which wraps to column 0 and joins the next tile.
    // This seam closes exactly only if period is a multiple of scale.
    int cells = std::max(1, static_cast<int>(std::lround(period / scale)));
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    // Eases the blend so slopes are flat at lattice points and cell borders do not show; 0.25
    // becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int cx, int cy) {
        // The remainder of a negative number is negative in C++, hence the second step: with 4
        // cells, -1 becomes 3.
        int wx = ((cx % cells) + cells) % cells, wy = ((cy % cells) + cells) % cells;
        return static_cast<float>(Hash(wx, wy, seed_ + salt * 104729u) & 0xFFFF) / 65535.0f;
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

void Painter::Line(int x0, int y0, int x1, int y1, Color32 c) {
    // Bresenham's line with dy kept negative, so one error term serves both axes and a pass may
    // step in both. From (0, 0) to (2, 1) it sets (0, 0), (1, 1) and (2, 1); equal end points set
    // one pixel.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    while (true) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Painter::Disc(float cx, float cy, float r, Color32 c) { Ellipse(cx, cy, r, r, c); }

void Painter::Ellipse(float cx, float cy, float rx, float ry, Color32 c) {
    Mask([&](int x, int y) {
        float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    }, c);
}

void Painter::Polygon(const std::vector<std::pair<float, float>>& pts, Color32 c) {
    Mask([&](int x, int y) {
        float px = x + 0.5f, py = y + 0.5f;
        bool in = false;
        // Even-odd rule: each edge crossed to the right of the pixel centre flips the result. j
        // starts at the last point to close the outline, and an empty list never enters the loop.
        // Horizontal edges fail the first test, so the division by yj - yi is never by zero.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            auto [xi, yi] = pts[i];
            auto [xj, yj] = pts[j];
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    }, c);
}

void Painter::Mask(const std::function<bool(int, int)>& inside, Color32 c) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (inside(x, y)) {
                if (c.a == 255) Set(x, y, c); else Blend(x, y, c);
            }
}

void Painter::Dither(const std::function<bool(int, int)>& inside, Color32 a, Color32 b) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (inside(x, y)) Set(x, y, ((x + y) & 1) ? a : b);
}

void Painter::ShadeBlob(const std::function<bool(int, int)>& inside, const Ramp& ramp) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (!inside(x, y)) continue;
            bool top = !inside(x, y - 1), left = !inside(x - 1, y);
            bool bottom = !inside(x, y + 1), right = !inside(x + 1, y);
            // Marks the second layer in from the top, where alternate pixels are lightened to
            // soften the step to the base colour.
            bool top2 = !inside(x, y - 2) || !inside(x - 1, y - 1);
            Color32 c = ramp.base;
            // Shadow is tested first and wins, so a strip one pixel wide comes out entirely in
            // shadow.
            if (bottom || right) c = ramp.shadow;
            else if (top && left) c = ramp.highlight;
            else if (top || left) c = ramp.light;
            else if (top2 && ((x + y) & 1)) c = ramp.light;
            Set(x, y, c);
        }
    }
}

void Painter::Outline(Color32 c, bool diagonals) {
    // Neighbours are read from the untouched copy. Reading the live bitmap would count fresh
    // outline pixels as painted and spread the colour across the empty area.
    Bitmap copy = b_;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (copy.GetPixel(x, y).a > 0) continue;
            bool near = copy.GetPixel(x - 1, y).a > 0 || copy.GetPixel(x + 1, y).a > 0 || copy.GetPixel(x, y - 1).a > 0 ||
                        copy.GetPixel(x, y + 1).a > 0;
            if (diagonals)
                near = near || copy.GetPixel(x - 1, y - 1).a > 0 || copy.GetPixel(x + 1, y - 1).a > 0 ||
                       copy.GetPixel(x - 1, y + 1).a > 0 || copy.GetPixel(x + 1, y + 1).a > 0;
            if (near) Set(x, y, c);
        }
    }
}

void Painter::Bevel(Color32 light, Color32 dark) {
    Bitmap copy = b_;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (copy.GetPixel(x, y).a == 0) continue;
            // The explicit border tests make the canvas edge count as a shape edge, so a
            // completely filled tile gets its bevel too.
            bool top = copy.GetPixel(x, y - 1).a == 0 || y == 0, left = copy.GetPixel(x - 1, y).a == 0 || x == 0;
            bool bottom = copy.GetPixel(x, y + 1).a == 0 || y == height() - 1;
            bool right = copy.GetPixel(x + 1, y).a == 0 || x == width() - 1;
            if (bottom || right) Blend(x, y, dark);
            else if (top || left) Blend(x, y, light);
        }
    }
}

void Painter::Cut(const std::function<bool(int, int)>& keep) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!keep(x, y)) b_.pixels()[static_cast<size_t>(y) * width() + x] = Color32(0, 0, 0, 0);
    // The loop writes to the pixel array directly instead of through Set, so the change has to be
    // reported here.
    b_.MarkChanged();
}

}  // namespace lodestar
