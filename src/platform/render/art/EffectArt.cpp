#include "platform/render/art/EffectArt.h"

#include "platform/core/Mathf.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

namespace {

uint8_t Alpha(float a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)); }

// A puff hot in the middle: white-yellow core, orange body, a ragged dark-red rim.
Bitmap Flame() {
    Bitmap b(10, 10);
    Painter p(b, 21);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const float d = std::hypot(x + 0.5f - 5.0f, y + 0.5f - 5.0f) / 5.0f + (p.Noise(x, y) - 0.5f) * 0.25f;
            if (d > 1.0f) continue;
            Color32 c = d < 0.35f ? Hex(0xfff4c0) : d < 0.6f ? Hex(0xffc040) : d < 0.85f ? Hex(0xff7a20) : Hex(0xc03418);
            p.Set(x, y, WithAlpha(c, Alpha(1.3f - d)));
        }
    return b;
}

Bitmap Ring() {
    Bitmap b(32, 32);
    Painter p(b, 22);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float d = std::hypot(x + 0.5f - 16.0f, y + 0.5f - 16.0f);
            const float edge = std::fabs(d - 14.5f);
            if (edge < 1.6f) p.Set(x, y, WithAlpha(Color32(255, 255, 255), Alpha(1.0f - edge / 1.6f)));
        }
    return b;
}

// Drawn along +x: the bolt's head is at the right, a fading tail behind it.
Bitmap Beam() {
    Bitmap b(24, 6);
    Painter p(b, 23);
    for (int x = 0; x < 24; ++x) {
        const float along = (x + 0.5f) / 24.0f;
        const float tail = along * along;
        for (int y = 0; y < 6; ++y) {
            const float across = std::fabs(y + 0.5f - 3.0f) / 3.0f;
            const float head = x >= 21 ? 1.0f - (x - 20) * 0.22f : 1.0f;
            const float a = tail * head * (1.0f - across * across);
            if (a <= 0.02f) continue;
            p.Set(x, y, WithAlpha(Mix(Color32(255, 255, 255), Hex(0xffd0c8), across), Alpha(a * 1.2f)));
        }
    }
    return b;
}

Bitmap Glow() {
    Bitmap b(16, 16);
    Painter p(b, 24);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const float d = std::hypot(x + 0.5f - 8.0f, y + 0.5f - 8.0f) / 8.0f;
            if (d < 1.0f) p.Set(x, y, WithAlpha(Color32(255, 255, 255), Alpha((1.0f - d) * (1.0f - d) * 1.4f)));
        }
    return b;
}

// 16:9, stretched over the screen. Clear within an oval around the middle, a red haze towards the
// edges, and branching veins that reach in from the border; each seed veins it differently.
Bitmap Bloodshot(uint32_t seed) {
    constexpr int W = 192, H = 108;
    Bitmap b(W, H);
    Painter p(b, seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dx = (x + 0.5f - W / 2.0f) / (W / 2.0f), dy = (y + 0.5f - H / 2.0f) / (H / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy) / 1.35f;
            const float haze = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            if (haze > 0.0f) p.Set(x, y, WithAlpha(Hex(0x8a0c10), Alpha(haze * haze * 0.85f)));
        }
    // Veins: random walks from the border toward the middle, thinning and forking.
    const Color32 vein = Hex(0xb01418);
    for (int v = 0; v < 28; ++v) {
        const float side = p.Noise(v, 0, 1) * 4.0f;
        float x, y;
        if (side < 1.0f) x = p.Noise(v, 1, 2) * W, y = 0;
        else if (side < 2.0f) x = p.Noise(v, 1, 2) * W, y = H - 1;
        else if (side < 3.0f) x = 0, y = p.Noise(v, 1, 2) * H;
        else x = W - 1, y = p.Noise(v, 1, 2) * H;
        float heading = std::atan2(H / 2.0f - y, W / 2.0f - x);
        const int length = 18 + static_cast<int>(p.Noise(v, 2, 3) * 26.0f);
        for (int s = 0; s < length; ++s) {
            const float strength = 1.0f - static_cast<float>(s) / length;
            const Color32 c = WithAlpha(vein, Alpha(0.35f + 0.6f * strength));
            p.Blend(static_cast<int>(x), static_cast<int>(y), c);
            if (strength > 0.6f) p.Blend(static_cast<int>(x) + 1, static_cast<int>(y), c);
            heading += (p.Noise(v, s, 4) - 0.5f) * 0.9f;
            x += std::cos(heading);
            y += std::sin(heading);
            // A short fork now and then.
            if (s % 9 == 4) {
                float fx = x, fy = y, fh = heading + (p.Noise(v, s, 5) < 0.5f ? 0.8f : -0.8f);
                for (int f = 0; f < 7; ++f) {
                    p.Blend(static_cast<int>(fx), static_cast<int>(fy), WithAlpha(vein, Alpha(0.3f + 0.4f * strength)));
                    fx += std::cos(fh);
                    fy += std::sin(fh);
                }
            }
        }
    }
    return b;
}

}  // namespace

void EffectArt::Paint(ArtLibrary& art) {
    art.Add("fx/flame", Flame());
    art.Add("fx/ring", Ring());
    // The bolt's head is its pivot: the shot's position.
    art.Add("fx/beam", Beam(), Vector2(1.0f, 0.5f));
    art.Add("fx/glow", Glow());
    art.Add("fx/bloodshot", Bloodshot(25));
    art.Add("fx/bloodshot2", Bloodshot(26));
}

}  // namespace lodestar
