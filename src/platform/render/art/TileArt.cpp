/*
 * Paints every tile and the sky backdrop of each world in code and files them in the art library
 * under names that start with the world's name. Paint walks the worlds and gives each a seed and a
 * palette; PaintWorld then builds each base bitmap once, copies it, and cracks or cuts the copies.
 * The colours come from ramps made out of the palette, and the variation comes from hashes of
 * position and seed, so a rerun gives the same art. Order matters within a tile, as later strokes
 * cover earlier ones and cracks skip transparent pixels.
 */
#include "platform/render/art/TileArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/WorldPalette.h"

#include <cmath>
#include <string>
#include <vector>

namespace lodestar {

namespace {
// The crack segments, chipped corners, slabs, facets and rivets below are written out for a side
// of 16, so this cannot change on its own.
constexpr int N = 16;

// One straight split between two pixels of the tile; both ends stay within 0..15.
struct Crack {
    int x0, y0, x1, y1;
};
// Each state adds to the one before: one split, then branches, then a shattered block.
const std::vector<std::vector<Crack>> kCracks = {
    {},
    {{7, 4, 9, 8}, {9, 8, 8, 11}},
    {{7, 4, 9, 8}, {9, 8, 8, 11}, {9, 8, 13, 9}, {13, 9, 14, 12}, {7, 4, 4, 2}},
    {{7, 4, 9, 8}, {9, 8, 8, 11}, {9, 8, 13, 9}, {13, 9, 14, 12}, {7, 4, 4, 2}, {8, 11, 6, 15}, {13, 9, 15, 7},
     {4, 2, 1, 3}, {9, 8, 5, 9}, {5, 9, 2, 11}, {7, 4, 8, 0}},
};
}  // namespace

// Layers go from broad to fine: mottling, pebbles, veins, specks, then the edge shading, which has
// to come last because it tints whatever is already there.
Bitmap TileArt::Ground(const Ramp& ramp, Color32 speck, uint32_t seed, int roughness) {
    Bitmap b(N, N);
    Painter p(b, seed);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Blotches give 70% of the value and single-pixel grain 30%, with separate salts so
            // the two do not line up. The default period of Smooth equals the tile side, so the
            // blotches carry on across repeated tiles. Values just inside the light and dark
            // limits get a checkerboard: 0.65 alternates light and base, 0.72 is plain light.
            float n = p.Smooth(static_cast<float>(x), static_cast<float>(y), 4.0f, 1) * 0.7f + p.Noise(x, y, 2) * 0.3f;
            Color32 c = ramp.base;
            if (n > 0.70f) c = ramp.light;
            else if (n > 0.63f) c = ((x + y) & 1) ? ramp.light : ramp.base;
            else if (n < 0.27f) c = ramp.shadow;
            else if (n < 0.33f) c = ((x + y) & 1) ? ramp.shadow : ramp.base;
            p.Set(x, y, c);
        }
    }
    // Pebbles: a lit top over a dark underside, kept small so the block does not look patterned.
    int pebbles = (roughness + 1) / 2 + 1;
    // Roughness 0, 1, 2 and 3 give 1, 2, 2 and 3 pebbles; the vein loop below runs 0, 0, 1 and 2
    // times.
    for (int i = 0; i < pebbles; ++i) {
        // The index and a fixed second number (17 here, 29 for veins, 91 for specks) give each
        // kind of mark its own hashes, and different shifts of one hash supply position and size.
        uint32_t h = Painter::Hash(i, 17, seed);
        // Both coordinates fall in 2..12, so even a pebble 3 wide ends at column 14 and its
        // underside at row 13, clear of the shaded border.
        int px = 2 + static_cast<int>(h % 11), py = 2 + static_cast<int>((h >> 8) % 11);
        int w = 2 + static_cast<int>((h >> 16) % 2);
        p.Rect(px, py, w, 1, ramp.light);
        p.Rect(px, py + 1, w, 1, ramp.shadow);
    }
    // Deeper bands carry dark veins.
    for (int i = 0; i < roughness - 1; ++i) {
        uint32_t h = Painter::Hash(i, 29, seed);
        int x = static_cast<int>(h % 12), y = 3 + static_cast<int>((h >> 8) % 10);
        p.Line(x, y, x + 3, y + 1, ramp.shadow);
        p.Line(x + 3, y + 1, x + 5, y + 1, ramp.shadow);
    }
    for (int i = 0; i < 2; ++i) {
        uint32_t h = Painter::Hash(i, 91, seed);
        p.Set(1 + static_cast<int>(h % 14), 1 + static_cast<int>((h >> 8) % 14), speck);
    }
    // A soft block edge: lit from the top-left.
    for (int i = 0; i < N; ++i) {
        // Corners are tinted twice: the top-left pixel moves 60% and then 35% of the rest towards
        // light, 74% in all.
        p.Set(i, 0, Mix(p.Get(i, 0), ramp.light, 0.6f));
        p.Set(0, i, Mix(p.Get(0, i), ramp.light, 0.35f));
        p.Set(i, N - 1, Mix(p.Get(i, N - 1), ramp.shadow, 0.8f));
        p.Set(N - 1, i, Mix(p.Get(N - 1, i), ramp.shadow, 0.6f));
    }
    return b;
}

// Changes the tile in place. State 0 or less leaves it as it is, and anything above 3 is treated
// as 3, which keeps the table index in range.
void TileArt::Cracks(Bitmap& tile, int state, const Ramp& ramp) {
    if (state <= 0) return;
    // The splits are drawn on a bitmap of their own, so the groove lighting below reacts to cracks
    // alone and not to outline-coloured pixels already in the tile.
    Bitmap marks(N, N);
    Painter m(marks, 0);
    for (const Crack& c : kCracks[static_cast<size_t>(std::min(state, 3))]) m.Line(c.x0, c.y0, c.x1, c.y1, ramp.outline);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Skipping transparent pixels keeps a slope's cut-away half empty, so slopes can be
            // cracked after they are cut.
            if (tile.GetPixel(x, y).a == 0) continue;
            if (marks.GetPixel(x, y).a > 0) {
                tile.SetPixel(x, y, ramp.outline);
            } else if (marks.GetPixel(x - 1, y - 1).a > 0 || marks.GetPixel(x - 1, y).a > 0) {
                // The far wall of the groove catches the light.
                tile.SetPixel(x, y, Mix(tile.GetPixel(x, y), ramp.highlight, 0.5f));
            }
        }
    }
    if (state >= 3) {
        // Chipped corners.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {15, 15}, {14, 15}, {15, 14}})
            if (tile.GetPixel(x, y).a > 0) tile.SetPixel(x, y, ramp.outline);
    }
}

// The diagonal itself belongs to the kept half. With lowerRight, column 0 keeps just row 15 and
// column 15 keeps all rows; otherwise it is the reverse. Slope and the frame's rims draw along
// this same diagonal, so the formulas must change together.
void TileArt::CutSlope(Bitmap& tile, bool lowerRight) {
    Painter p(tile, 0);
    p.Cut([lowerRight](int x, int y) { return lowerRight ? y >= N - 1 - x : y >= x; });
}

Bitmap TileArt::Surface(const WorldPalette& pal, uint32_t seed) {
    Ramp ground = Ramp::From(pal.band[0]);
    Ramp top = Ramp::From(pal.surface);
    Bitmap b = Ground(ground, pal.speck, seed, 1);
    Painter p(b, seed);
    for (int x = 0; x < N; ++x) {
        // A wavy lower edge of the top layer, the same at both sides so neighbours join.
        int depth = 3 + static_cast<int>(std::lround(std::sin((x + 0.5) * 3.14159 / 8.0) * 1.2));
        // The sine makes one full turn over the tile, so depth stays within 2..4: columns 0 and 15
        // give 3, column 3 gives 4 and column 11 gives 2.
        for (int y = 0; y < depth; ++y) p.Set(x, y, y == 0 ? top.highlight : (y == 1 ? top.light : top.base));
        p.Set(x, depth, top.shadow);
        // About one column in five lets the shadow hang a pixel lower, and about one in four
        // carries a glint in the second row, which breaks up the even bands.
        if (Painter::Hash(x, 3, seed) % 5 == 0) p.Set(x, depth + 1, top.shadow);
        if (Painter::Hash(x, 5, seed) % 4 == 0) p.Set(x, 1, top.highlight);
    }
    return b;
}

Bitmap TileArt::Floor(const WorldPalette& pal, uint32_t seed) {
    Ramp r = Ramp::From(Mix(pal.stoneNoFall, pal.band[0], 0.4f));
    Bitmap b(N, N, r.base);
    Painter p(b, seed);
    // Two courses of dressed slabs.
    for (int row = 0; row < 2; ++row) {
        int y0 = row * 8, offset = row == 0 ? 0 : 4;
        // The lower course starts at -4, so its slabs cover columns -4..3, 4..11 and 12..19. The
        // first and last are halves of one slab that meet when the tile repeats.
        for (int x0 = -8 + offset; x0 < N; x0 += 8) {
            for (int y = y0; y < y0 + 8; ++y) {
                for (int x = std::max(0, x0); x < std::min(N, x0 + 8); ++x) {
                    // The sides are compared with the unclipped x0, so a slab cut off by the tile
                    // border gets no false joint there.
                    bool top = y == y0, left = x == x0, bottom = y == y0 + 7, right = x == x0 + 7;
                    Color32 c = r.base;
                    // Joints are tested before lit edges, so the dark lines run unbroken through
                    // the slab corners.
                    if (bottom || right) c = r.outline;
                    else if (top || left) c = r.light;
                    else if (p.Noise(x, y) > 0.8f) c = r.shadow;
                    p.Set(x, y, c);
                }
            }
        }
    }
    // This also covers the joints in the top row, leaving one continuous bright edge.
    for (int x = 0; x < N; ++x) p.Set(x, 0, r.highlight);
    return b;
}

Bitmap TileArt::StoneFall(const WorldPalette& pal, uint32_t seed) {
    Ramp r = Ramp::From(pal.stoneFall);
    Ramp dirt = Ramp::From(pal.band[1]);
    Bitmap b(N, N, dirt.shadow);
    Painter p(b, seed);
    // The ellipse fills columns 1..14 and rows 2..14, which leaves room within the tile for the
    // one-pixel rim drawn around it.
    auto inside = [](int x, int y) {
        float dx = (x + 0.5f - 8.0f) / 7.2f, dy = (y + 0.5f - 8.5f) / 6.8f;
        return dx * dx + dy * dy <= 1.0f && x >= 0 && y >= 0 && x < N && y < N;
    };
    p.ShadeBlob(inside, r);
    // The boulder's rim.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (!inside(x, y) && (inside(x + 1, y) || inside(x - 1, y) || inside(x, y + 1) || inside(x, y - 1)))
                p.Set(x, y, r.outline);
    p.Set(5, 5, r.highlight);
    p.Set(6, 4, r.highlight);
    p.Line(9, 8, 11, 10, r.shadow);
    p.Set(6, 10, r.shadow);
    return b;
}

Bitmap TileArt::StoneNoFall(const WorldPalette& pal, uint32_t seed) {
    Ramp r = Ramp::From(pal.stoneNoFall, 1.2f);
    Bitmap b(N, N, r.base);
    Painter p(b, seed);
    // Hard faceted rock: three planes meeting at a ridge.
    p.Polygon({{0, 0}, {16, 0}, {10, 6}, {0, 9}}, r.light);
    // The three facets share their corner points and together cover the whole tile. Coordinates
    // reach 16 because they mark pixel borders, not pixel indices. The lines drawn afterwards
    // follow the shared edges.
    p.Polygon({{10, 6}, {16, 0}, {16, 16}, {9, 16}}, r.shadow);
    p.Polygon({{0, 9}, {10, 6}, {9, 16}, {0, 16}}, r.base);
    p.Line(0, 9, 10, 6, r.outline);
    p.Line(10, 6, 15, 1, r.highlight);
    p.Line(10, 7, 9, 15, r.outline);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (p.Noise(x, y, 3) > 0.9f) p.Set(x, y, Mix(p.Get(x, y), r.highlight, 0.5f));
    p.Bevel(WithAlpha(r.highlight, 140), WithAlpha(r.outline, 200));
    return b;
}

Bitmap TileArt::Bedrock(const WorldPalette& pal, uint32_t seed) {
    Ramp r = Ramp::From(pal.boundary, 1.1f);
    Bitmap b(N, N, r.base);
    Painter p(b, seed);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float n = p.Smooth(static_cast<float>(x), static_cast<float>(y), 3.0f, 4);
            Color32 c = n > 0.62f ? r.light : (n < 0.35f ? r.shadow : r.base);
            // Diagonal strata, so the frame never reads as diggable ground.
            if ((x + y * 2 + 40) % 7 == 0) c = r.shadow;
            // The strata replace the noise shade and move two columns left with each row: row 0
            // has them at columns 2 and 9, row 1 at 0, 7 and 14. The 40 just shifts the pattern.
            p.Set(x, y, c);
        }
    }
    for (int x = 0; x < N; ++x) {
        p.Set(x, 0, r.light);
        p.Set(x, N - 1, r.outline);
    }
    // Running after the top and bottom rows, this loop decides the corners: the top-right pixel
    // ends up as outline, not light.
    for (int y = 0; y < N; ++y) {
        p.Set(0, y, Mix(p.Get(0, y), r.light, 0.5f));
        p.Set(N - 1, y, r.outline);
    }
    // Four rivets of the unbreakable frame.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 3}, {12, 3}, {3, 12}, {12, 12}}) {
        p.Set(x, y, r.highlight);
        p.Set(x + 1, y + 1, r.outline);
        p.Set(x + 1, y, r.base);
        p.Set(x, y + 1, r.base);
    }
    return b;
}

Bitmap TileArt::Wall(const WorldPalette& pal, uint32_t seed) {
    // The wall behind the mine: the band colour sunk into the dark, low in contrast.
    Color32 base = Mix(pal.band[0], Mix(pal.skyTop, Color32(0, 0, 0), 0.5f), 0.62f);
    Ramp r = Ramp::From(base, 0.55f);
    Bitmap b(N, N, r.base);
    Painter p(b, seed);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float n = p.Smooth(static_cast<float>(x), static_cast<float>(y), 5.0f, 6) * 0.8f + p.Noise(x, y, 7) * 0.2f;
            Color32 c = n > 0.66f ? r.light : (n < 0.32f ? r.shadow : r.base);
            // Only rows 5 and 13 qualify, and the noise leaves gaps in them, so they read as
            // broken layers.
            if (y % 8 == 5 && p.Noise(x, y, 8) > 0.3f) c = r.shadow;
            p.Set(x, y, c);
        }
    }
    return b;
}

Bitmap TileArt::Slope(const WorldPalette& pal, uint32_t seed, bool lowerRight) {
    Ramp ground = Ramp::From(pal.band[0]);
    Ramp top = Ramp::From(pal.surface);
    Bitmap b = Ground(ground, pal.speck, seed, 1);
    CutSlope(b, lowerRight);
    Painter p(b, seed);
    // The surface layer follows the slope.
    for (int x = 0; x < N; ++x) {
        // The same diagonal that CutSlope keeps, so the layer starts on the first opaque pixel of
        // each column. At the low end it runs off the tile: with edge 15 only the highlight fits.
        int edge = lowerRight ? N - 1 - x : x;
        for (int d = 0; d < 4; ++d) {
            int y = edge + d;
            if (y >= N) break;
            p.Set(x, y, d == 0 ? top.highlight : (d == 3 ? top.shadow : (d == 1 ? top.light : top.base)));
        }
    }
    return b;
}

Bitmap TileArt::Sky(const WorldPalette& pal, uint32_t seed) {
    constexpr int W = 320, H = 180;
    Bitmap b(W, H);
    Painter p(b, seed);
    // A banded gradient with dithered steps between the bands.
    constexpr int bands = 9;
    for (int y = 0; y < H; ++y) {
        float t = static_cast<float>(y) / (H - 1);
        // The whole part picks the band and the fraction the place within it; the last quarter of
        // a band alternates with the next colour. The bottom row gives exactly 9 with fraction 0,
        // so it is the pure horizon colour.
        float band = t * bands;
        int k = static_cast<int>(band);
        float frac = band - k;
        Color32 c0 = Mix(pal.skyTop, pal.skyHorizon, static_cast<float>(k) / bands);
        Color32 c1 = Mix(pal.skyTop, pal.skyHorizon, static_cast<float>(k + 1) / bands);
        for (int x = 0; x < W; ++x) {
            bool upper = frac > 0.75f && ((x + y) & 1);
            p.Set(x, y, upper ? c1 : c0);
        }
    }
    for (int i = 0; i < 140; ++i) {
        uint32_t h = Painter::Hash(i, 1, seed);
        // Stars stay in rows 0..134, the upper three quarters. Brightness 0, 1 or 2 mixes 45%, 70%
        // or 95% towards white, and the brightest get a half-faded cross.
        int x = static_cast<int>(h % W), y = static_cast<int>((h >> 9) % (H * 3 / 4));
        int bright = static_cast<int>((h >> 20) % 3);
        Color32 star = Mix(pal.skyTop, Color32(255, 255, 240), 0.45f + 0.25f * bright);
        p.Set(x, y, star);
        if (bright == 2) {
            p.Set(x + 1, y, Mix(star, pal.skyTop, 0.5f));
            p.Set(x - 1, y, Mix(star, pal.skyTop, 0.5f));
            p.Set(x, y + 1, Mix(star, pal.skyTop, 0.5f));
            p.Set(x, y - 1, Mix(star, pal.skyTop, 0.5f));
        }
    }
    Ramp accent = Ramp::From(pal.skyAccent);
    auto planet = [&](float cx, float cy, float r, const Ramp& ramp) {
        auto in = [&](int x, int y) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            return dx * dx + dy * dy <= r * r;
        };
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (!in(x, y)) continue;
                float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
                // Light is about 0.85 at the top-left rim, 0 at the centre, which takes the base
                // shade, and about -0.85 at the bottom-right.
                float light = -(dx * 0.6f + dy * 0.6f);
                Color32 c = light > 0.45f ? ramp.highlight : (light > 0.05f ? ramp.light : (light > -0.4f ? ramp.base : ramp.shadow));
                if (light > -0.45f && light < -0.35f && ((x + y) & 1)) c = ramp.shadow;
                p.Set(x, y, c);
            }
        }
    };
    // Each world's extra scenery hangs on its palette name; a name without a branch here gets just
    // the gradient and the stars. Planets come after the stars and so hide those behind them.
    if (pal.name == "meteor") {
        for (int i = 0; i < 4; ++i) {
            int x = 40 + i * 70, y = 20 + (i % 2) * 30;
            // The tail runs ten pixels back to the left, rising one row every two columns, and
            // fades into the sky colour.
            for (int k = 0; k < 10; ++k) p.Set(x - k, y - k / 2, Mix(pal.skyAccent, pal.skyTop, k / 10.0f));
            p.Set(x + 1, y, accent.highlight);
        }
        planet(250, 40, 18, Ramp::From(Hex(0x6a4a7a)));
    } else if (pal.name == "moon") {
        planet(240, 44, 22, Ramp::From(Hex(0x3c7cd8)));
        // Patches have absolute positions, here and on the cheese world's planet, so they must be
        // moved along with the disc.
        p.Ellipse(232, 38, 7, 4, Hex(0x5cb85a));
        p.Ellipse(246, 52, 5, 3, Hex(0x5cb85a));
    } else if (pal.name == "star") {
        for (int ring = 30; ring > 0; ring -= 6) p.Disc(230, 46, static_cast<float>(ring), WithAlpha(pal.skyAccent, 40));
        planet(230, 46, 14, Ramp::From(Hex(0xffe890), 0.6f));
    } else if (pal.name == "ice") {
        for (int x = 0; x < W; ++x) {
            int y0 = 40 + static_cast<int>(std::sin(x / 23.0) * 10 + std::sin(x / 7.0) * 3);
            // Six solid rows, then a checkerboard, with alpha falling from 70 to 18. The curtain
            // cannot grow past 18 rows as it stands: k = 18 would give -2, which the cast turns
            // into 254.
            for (int k = 0; k < 14; ++k)
                if (((x + k) & 1) == 0 || k < 6) p.Blend(x, y0 + k, WithAlpha(Hex(0x8cffd8), static_cast<uint8_t>(70 - k * 4)));
        }
    } else if (pal.name == "cheese") {
        planet(70, 40, 16, Ramp::From(Hex(0xf6d470)));
        p.Disc(66, 36, 3, Hex(0xd8a848));
        p.Disc(76, 46, 2, Hex(0xd8a848));
        for (int c = 0; c < 5; ++c) {
            float cx = 140.0f + c * 38.0f, cy = 60.0f + (c % 2) * 14.0f;
            p.Ellipse(cx, cy, 18, 5, WithAlpha(Hex(0xffe4f0), 90));
        }
    } else if (pal.name == "mars") {
        planet(70, 34, 6, Ramp::From(Hex(0xa89080)));
        planet(260, 24, 4, Ramp::From(Hex(0x8c7c70)));
        for (int y = H * 2 / 3; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (((x + y) & 1) == 0) p.Blend(x, y, WithAlpha(pal.skyAccent, 40));
    }
    return b;
}

void TileArt::PaintWorld(ArtLibrary& art, const WorldPalette& pal, uint32_t seed) {
    const std::string w = pal.name + "/";
    for (int band = 0; band < 4; ++band) {
        Ramp r = Ramp::From(pal.band[band], 1.0f + band * 0.08f);
        // The band number doubles as roughness, so deeper ground has more pebbles and veins. All
        // four crack states are copies of this one bitmap, so the texture stays put while the
        // block breaks.
        Bitmap ground = Ground(r, pal.speck, seed + static_cast<uint32_t>(band) * 31u, band);
        for (int c = 0; c < 4; ++c) {
            Bitmap t = ground;
            Cracks(t, c, r);
            art.Add(w + "ground" + std::to_string(band) + "#" + std::to_string(c), std::move(t));
        }
    }
    Ramp surface = Ramp::From(pal.band[0]);
    Bitmap top = Surface(pal, seed + 5);
    Bitmap stoneFall = StoneFall(pal, seed + 6), stoneNoFall = StoneNoFall(pal, seed + 7);
    // True keeps the lower-right half, which makes the flank that rises to the right, the left
    // side of a hill.
    Bitmap left = Slope(pal, seed + 8, true), right = Slope(pal, seed + 9, false);
    for (int c = 0; c < 4; ++c) {
        std::string s = "#" + std::to_string(c);
        Bitmap t = top;
        Cracks(t, c, surface);
        art.Add(w + "ground_surface" + s, std::move(t));
        Bitmap f = stoneFall;
        Cracks(f, c, Ramp::From(pal.stoneFall));
        art.Add(w + "stone_fall" + s, std::move(f));
        Bitmap n = stoneNoFall;
        Cracks(n, c, Ramp::From(pal.stoneNoFall));
        art.Add(w + "stone_nofall" + s, std::move(n));
        Bitmap ml = left, mr = right;
        Cracks(ml, c, surface);
        Cracks(mr, c, surface);
        art.Add(w + "mountain_left" + s, std::move(ml));
        art.Add(w + "mountain_right" + s, std::move(mr));
    }
    art.Add(w + "ground_surface_floor", Floor(pal, seed + 10));
    Bitmap bedrock = Bedrock(pal, seed + 11);
    // The frame gets no crack states and so no number suffix. The bitmap is not moved here because
    // both slopes are copied from it next.
    art.Add(w + "boundary_stone", bedrock);
    Bitmap bl = bedrock, br = bedrock;
    CutSlope(bl, true);
    CutSlope(br, false);
    {
        // These painters hold references to the two bitmaps, so the block ends their use before
        // the bitmaps are moved away.
        Painter pl(bl, 0), pr(br, 0);
        Color32 rim = Ramp::From(pal.boundary).light;
        for (int x = 0; x < N; ++x) {
            pl.Set(x, N - 1 - x, rim);
            pr.Set(x, x, rim);
        }
    }
    art.Add(w + "boundary_mountain_left", std::move(bl));
    art.Add(w + "boundary_mountain_right", std::move(br));
    // The frame above the sky: a faint barrier shimmer, so flying into it makes sense.
    Bitmap barrier(N, N);
    Painter pb(barrier, seed);
    // The stripes repeat every 8 pixels, which divides 16, so they continue from tile to tile.
    pb.Mask([](int x, int y) { return (x + y) % 8 == 0; }, WithAlpha(pal.skyAccent, 34));
    pb.Mask([](int x, int y) { return (x + y) % 8 == 1; }, WithAlpha(pal.skyAccent, 16));
    art.Add(w + "boundary_sky", std::move(barrier));
    // Open sky: the skybox shows through.
    art.Add(w + "sky_surface", Bitmap(N, N));
    Bitmap wall = Wall(pal, seed + 12);
    art.Add(w + "background", wall);
    Bitmap wl = wall, wr = wall;
    CutSlope(wl, true);
    CutSlope(wr, false);
    art.Add(w + "background_left", std::move(wl));
    art.Add(w + "background_right", std::move(wr));
    art.Add(w + "skybox", Sky(pal, seed + 13));
}

void TileArt::Paint(ArtLibrary& art) {
    // Worlds are 100 seeds apart, and within one world the largest offset is 93, for the fourth
    // band (3 * 31). A fifth band at 124 would reach into the next world's range.
    uint32_t seed = 1000;
    for (const std::string& world : ArtLibrary::Worlds()) {
        PaintWorld(art, WorldPalette::For(world), seed);
        seed += 100;
    }
}

}  // namespace lodestar
