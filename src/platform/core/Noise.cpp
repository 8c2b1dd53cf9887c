/*
 * Perlin finds the unit cell around a point, hashes its four corners through a shared table to
 * pick a slope for each, and blends the four contributions. The table is built on first use and
 * never changes, so equal inputs give equal results.
 */
#include "platform/core/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace lodestar {

namespace {
// A fixed shuffle of 0..255, doubled so corner lookups never wrap.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        // The constant start value makes the shuffle, and so the noise, the same in every run.
        uint32_t s = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            s = s * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short cycles, so the index is taken
            // from the higher ones.
            int j = static_cast<int>((s >> 8) % static_cast<uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

// Flat at both ends (0 gives 0, 1 gives 1), so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

float Noise::Perlin(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    // The pattern repeats every 256 units, for negative cells too: -1 & 255 is 255.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    // The largest index is 255 + 255 + 1 = 511, the last entry of the table.
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float n = Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u),
                   Lerp(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u), v);
    // The raw value stays within about [-1, 1].
    return 0.5f + 0.5f * n;
}

}  // namespace lodestar
