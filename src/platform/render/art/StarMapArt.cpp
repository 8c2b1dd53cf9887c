/*
 * Builds one white star sprite in layers, from faint rays through a round glow to the solid core,
 * and moves it into the art library.
 */
#include "platform/render/art/StarMapArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace lodestar {

void StarMapArt::Paint(ArtLibrary& art) {
    // 16 x 16, one unit wide: a hard core in a soft glow with four short rays, all white.
    Bitmap star(16, 16);
    Painter p(star, 7);
    const float c = 8.0f;
    p.Mask([&](int x, int y) {
        float dx = x + 0.5f - c, dy = y + 0.5f - c;
        return (std::fabs(dx) < 1.0f && std::fabs(dy) < 7.0f) || (std::fabs(dy) < 1.0f && std::fabs(dx) < 7.0f);
    }, Color32(255, 255, 255, 110));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
            // Squaring makes the glow fall off quickly: at distance 3 it is 0.5, which gives alpha
            // 50, and from distance 6 outwards nothing is blended.
            float glow = std::clamp(1.0f - d / 6.0f, 0.0f, 1.0f);
            if (glow > 0.0f) p.Blend(x, y, Color32(255, 255, 255, static_cast<uint8_t>(glow * glow * 200.0f)));
        }
    p.Disc(c, c, 2.6f, Color32(255, 255, 255, 255));
    art.Add("starmap/star", std::move(star));
}

}  // namespace lodestar
