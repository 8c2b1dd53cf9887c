/*
 * Paints the front end's pictures in code and adds them to the art library under string keys.
 * MenuArt::Paint drives it: the fixed pictures have a function each, while planets and backpacks
 * are made in loops over the library's own lists of worlds and skins. Flags split the work in two:
 * Flag owns the frame and the ripple, and a colour function passed to it decides the pattern.
 * Within a picture later calls paint over earlier ones, and some steps read back pixels already
 * painted, so their order matters.
 */
#include "platform/render/art/MenuArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"
#include "platform/render/art/WorldPalette.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace lodestar {

namespace {
const Color32 kInk = Hex(0x16121e);
const Color32 kWhite = Hex(0xf4f2ec);

using Pts = std::vector<std::pair<float, float>>;

// A flag of vertical or horizontal bands, with a light wave across it.
Bitmap Flag(const std::function<Color32(int, int)>& colour) {
    constexpr int W = 24, H = 16;
    Bitmap b(W, H);
    Painter p(b, 3);
    for (int y = 1; y < H - 1; ++y)
        for (int x = 1; x < W - 1; ++x) {
            // The colour function sees only the inside of the frame, x from 0 to 21 and y from 0
            // to 13, hence the - 1.
            Color32 c = colour(x - 1, y - 1);
            // One ripple is about 14 pixels long, and half a pixel of shift per row makes the
            // folds slant. In row 1 the crest is near x = 3 and the trough near x = 10.
            float wave = std::sin((x + y * 0.5f) * 0.45f);
            p.Set(x, y, wave > 0.55f ? Mix(c, kWhite, 0.14f) : (wave < -0.6f ? Mix(c, kInk, 0.12f) : c));
        }
    // The four bars stop short of the corners, which stay clear and make the flag look slightly
    // rounded.
    p.Rect(0, 1, 1, H - 2, kInk);
    p.Rect(W - 1, 1, 1, H - 2, kInk);
    p.Rect(1, 0, W - 2, 1, kInk);
    p.Rect(1, H - 1, W - 2, 1, kInk);
    return b;
}

// Bands across the 22 x 14 inside of a flag: vertical when `vertical`, else horizontal, with the
// share of each band.
std::function<Color32(int, int)> Bands(std::vector<Color32> colours, std::vector<float> shares, bool vertical) {
    // Captured by value, because the returned function is called after these parameters are gone.
    // One share is read per colour, so shares must be at least as long as colours, and colours
    // must not be empty.
    return [colours, shares, vertical](int x, int y) {
        // Pixel centres decide the band, so thirds do not split evenly: 14 rows become 5, 4 and 5,
        // and 22 columns become 7, 8 and 7.
        float t = vertical ? (x + 0.5f) / 22.0f : (y + 0.5f) / 14.0f;
        float edge = 0.0f;
        for (size_t i = 0; i < colours.size(); ++i) {
            edge += shares[i];
            if (t < edge) return colours[i];
        }
        // Reached when rounding leaves the sum of the shares just below t; the last band takes the
        // remainder.
        return colours.back();
    };
}

// Works by distance instead of by drawn shapes: the first test that matches sets the colour, so
// the upright cross lies over the diagonals and each red core is tested before its wider white
// border.
Color32 UnionFlag(int x, int y) {
    const Color32 blue = Hex(0x1f3a8a), red = Hex(0xc8202e);
    // Distances from the diagonals and the centre cross, in flag pixels.
    float fx = x + 0.5f - 11.0f, fy = y + 0.5f - 7.0f;
    // Distance to a line through the middle of the 22 x 14 area: 7 and 11 are its half sizes, and
    // 13 approximates the normal's length, the square root of 170. Pixel (0, 0) comes out at 0.15
    // and is red.
    float d1 = std::fabs(fx * 7.0f - fy * 11.0f) / 13.0f, d2 = std::fabs(fx * 7.0f + fy * 11.0f) / 13.0f;
    float cross = std::min(std::fabs(fx), std::fabs(fy) * 1.1f);
    if (cross < 1.3f) return red;
    if (cross < 2.4f) return kWhite;
    if (std::min(d1, d2) < 0.7f) return red;
    if (std::min(d1, d2) < 1.6f) return kWhite;
    return blue;
}

// The last argument of Bands picks the direction: false stacks the bands from top to bottom, true
// sets them side by side.
void PaintFlags(ArtLibrary& art) {
    art.Add("flag/english", Flag(UnionFlag));
    art.Add("flag/german",
            Flag(Bands({Hex(0x1a1a1a), Hex(0xd0202a), Hex(0xf2c230)}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, false)));
    art.Add("flag/italian", Flag(Bands({Hex(0x1e9448), kWhite, Hex(0xd0283a)}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, true)));
    art.Add("flag/spanish", Flag(Bands({Hex(0xc8202e), Hex(0xf6c230), Hex(0xc8202e)}, {0.25f, 0.5f, 0.25f}, false)));
    art.Add("flag/french", Flag(Bands({Hex(0x20409a), kWhite, Hex(0xd8283a)}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, true)));
}

// A world seen from space, lit from the top-left, with its own surface marks.
Bitmap Planet(const std::string& world, uint32_t seed) {
    constexpr int N = 64;
    const WorldPalette& pal = WorldPalette::For(world);
    Bitmap b(N, N);
    Painter p(b, seed);
    // The radius leaves 5 pixels to the bitmap's edge, enough for the star's 4.5-pixel corona; a
    // larger r would cut it off.
    const float c = N * 0.5f, r = 27.0f;
    auto radius = [&](float angle) {
        // The meteor is a lumpy rock; the others are round.
        if (world != "meteor") return r;
        return r * (0.86f + 0.07f * std::sin(angle * 3.0f + 1.0f) + 0.05f * std::sin(angle * 5.0f + 2.0f));
    };
    auto inside = [&](int x, int y) {
        float dx = x + 0.5f - c, dy = y + 0.5f - c;
        return std::sqrt(dx * dx + dy * dy) < radius(std::atan2(dy, dx));
    };
    Color32 base = pal.band[0], second = pal.band[2];
    if (world == "star") base = Hex(0xffd860), second = Hex(0xffa030);
    if (world == "moon") base = Hex(0xb8b6b0), second = Hex(0x8a8a90);
    // Must follow the star and moon overrides above, since the highlight, shadow and outline are
    // derived from the final base colour.
    Ramp ramp = Ramp::From(base);
    // Patches of the second colour, then shading.
    p.Mask([&](int x, int y) { return inside(x, y) && p.Smooth(x, y, 9.0f, 1, N) > 0.58f; }, second);
    // Fills only pixels that are still transparent, so the patches painted just before survive.
    p.Mask([&](int x, int y) { return inside(x, y) && p.Get(x, y).a == 0; }, base);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (!inside(x, y)) continue;
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            // Light from the top-left: bright towards it, dark on the far side.
            float lit = (-dx - dy) / (2.0f * r) + 0.15f;
            Color32 here = p.Get(x, y);
            // The 0.15 bias leaves the middle of the disc unshaded: a pixel is brightened only
            // when it lies more than 16.2 up and left in total (dx + dy below -16.2).
            if (lit > 0.45f) p.Set(x, y, Mix(here, ramp.highlight, 0.35f));
            else if (lit < -0.35f) p.Set(x, y, Mix(here, ramp.shadow, 0.65f));
            else if (lit < -0.05f) p.Set(x, y, Mix(here, ramp.shadow, 0.3f));
        }
    if (world == "meteor" || world == "moon") {
        // Each row is centre x, centre y and radius. The discs are not clipped to the world's
        // shape, so they have to fit by their numbers: the farthest reaches 18.6 from the centre,
        // inside the meteor's smallest radius of about 20.
        const float craters[5][3] = {{22, 24, 5}, {40, 20, 3.5f}, {36, 40, 6}, {20, 42, 3}, {46, 32, 2.5f}};
        for (const auto& k : craters) {
            p.Disc(k[0], k[1], k[2], Mix(second, kInk, 0.25f));
            // The floor is 1.2 smaller and moved 1.13 diagonally, so it stays inside the dark disc
            // and leaves a crescent of shadow at the top-left, like a hollow lit from there.
            p.Disc(k[0] + 0.8f, k[1] + 0.8f, k[2] - 1.2f, second);
        }
    } else if (world == "cheese") {
        const float holes[6][3] = {{24, 22, 4}, {40, 26, 3}, {30, 38, 5}, {18, 36, 2.5f}, {44, 42, 3}, {34, 14, 2}};
        for (const auto& h : holes) {
            p.Disc(h[0], h[1], h[2], Ramp::From(base).shadow);
            p.Disc(h[0] + 0.7f, h[1] + 0.7f, h[2] - 1.0f, Mix(base, kInk, 0.4f));
        }
    } else if (world == "ice" || world == "mars") {
        // A white polar cap.
        p.Mask([&](int x, int y) { return inside(x, y) && y < 13 + 2 * std::sin(x * 0.4f); },
               Mix(kWhite, pal.band[0], 0.2f));
    }
    if (world == "star") {
        // A soft corona around the glowing ball.
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
                // Alpha is 180 at the ball's edge, 90 halfway out and reaches 0 at 4.5 pixels. The
                // bounds on d keep it within a byte.
                if (d >= r && d < r + 4.5f)
                    p.Blend(x, y, WithAlpha(Hex(0xffe27a), static_cast<uint8_t>(180.0f * (1.0f - (d - r) / 4.5f))));
            }
    } else {
        // Skipped for the star, where a dark line would ring the glow.
        p.Outline(ramp.outline);
    }
    return b;
}

Bitmap Lock() {
    Bitmap b(16, 16);
    Painter p(b, 4);
    const Color32 metal = Hex(0xc8ccd8), gold = Hex(0xf2c230);
    p.Rect(5, 2, 6, 2, metal);
    p.Rect(4, 3, 2, 5, metal);
    p.Rect(10, 3, 2, 5, metal);
    // Painted after the shackle so that the body covers the lower ends of its two posts in row 7.
    p.Rect(3, 7, 10, 7, gold);
    p.Rect(3, 7, 10, 1, Ramp::From(gold).highlight);
    p.Rect(3, 13, 10, 1, Ramp::From(gold).shadow);
    p.Rect(7, 9, 2, 3, kInk);
    p.Outline(kInk);
    return b;
}

Bitmap Pennant() {
    Bitmap b(16, 16);
    Painter p(b, 6);
    p.Rect(3, 1, 1, 14, Hex(0x8a8e9c));
    p.Polygon(Pts{{4, 1}, {14, 4.5f}, {4, 8}}, Hex(0x40d070));
    p.Line(5, 2, 11, 4, Ramp::From(Hex(0x40d070)).highlight);
    p.Outline(kInk);
    return b;
}

// The menu miner's backpack, in the miner's 24 x 20 frame behind his back.
Bitmap Backpack(Color32 cloth) {
    // The miner faces right, so the pack keeps to the left columns of the frame, where his back
    // is.
    Bitmap b(24, 20);
    Painter p(b, 8);
    Ramp ramp = Ramp::From(cloth);
    p.Rect(2, 9, 5, 8, ramp.base);
    p.Rect(2, 9, 5, 1, ramp.light);
    p.Rect(2, 16, 5, 1, ramp.shadow);
    p.Rect(1, 11, 1, 5, ramp.shadow);
    p.Rect(3, 12, 3, 2, ramp.light);
    p.Rect(4, 12, 1, 1, Hex(0xf2c230));
    p.Outline(kInk);
    return b;
}

// Open space behind the level select's worlds: a deep gradient, a faint band of nebula and stars,
// and no planet of its own to be taken for a world.
Bitmap Space() {
    constexpr int W = 320, H = 180;
    Bitmap b(W, H);
    Painter p(b, 11);
    const Color32 top = Hex(0x060814), bottom = Hex(0x141a34), nebula = Hex(0x3a2a6a);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Dividing by H - 1 makes the last row exactly the bottom colour; the cast avoids an
            // integer division that would give 0 for every row above it.
            Color32 c = Mix(top, bottom, static_cast<float>(y) / (H - 1));
            // Distance from a sloping centre line, in units of 40 rows: the line passes y = 55 at
            // the left edge and y = 95 at x = 160. At 1 or more the haze is gone.
            float band = std::fabs((y - 95.0f) - 0.25f * (x - 160.0f)) / 40.0f;
            float haze = std::max(0.0f, 1.0f - band) * p.Smooth(x, y, 24.0f, 2, 320);
            p.Set(x, y, Mix(c, nebula, std::min(0.7f, haze)));
        }
    for (int i = 0; i < 220; ++i) {
        // Hashing the index with fixed numbers puts the stars in the same places on every run.
        // Different bits of the hash give column, row and brightness, so these do not simply
        // follow one another.
        uint32_t h = Painter::Hash(i, 3, 11);
        int x = static_cast<int>(h % W), y = static_cast<int>((h >> 9) % H);
        int bright = static_cast<int>((h >> 20) % 4);
        // Mixed with the sky already there, at 0.35 for the dimmest stars up to 0.95 for the
        // brightest, which also get the small cross below.
        Color32 star = Mix(p.Get(x, y), Color32(255, 252, 235), 0.35f + 0.2f * bright);
        p.Set(x, y, star);
        if (bright == 3) {
            for (auto [dx, dy] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                p.Set(x + dx, y + dy, Mix(star, p.Get(x + dx, y + dy), 0.5f));
        }
    }
    return b;
}

Bitmap Logo() {
    // The lodestar: a four-pointed guiding star with a pickaxe across it.
    Bitmap b(48, 48);
    Painter p(b, 9);
    const Color32 gold = Hex(0xffd24a);
    Ramp ramp = Ramp::From(gold);
    p.Polygon(Pts{{24, 1}, {29, 19}, {47, 24}, {29, 29}, {24, 47}, {19, 29}, {1, 24}, {19, 19}}, ramp.base);
    // Each of these four triangles covers half of one ray, from its tip to the centre; the other
    // halves keep the base colour, which gives the star its folded look.
    p.Polygon(Pts{{24, 1}, {29, 19}, {24, 24}}, ramp.highlight);
    p.Polygon(Pts{{1, 24}, {19, 19}, {24, 24}}, ramp.light);
    p.Polygon(Pts{{24, 47}, {29, 29}, {24, 24}}, ramp.shadow);
    p.Polygon(Pts{{47, 24}, {29, 29}, {24, 24}}, Mix(ramp.base, ramp.shadow, 0.5f));
    p.Disc(24, 24, 4.5f, kWhite);
    // Two lines one column apart make a two-pixel handle with a lit and a dark side.
    p.Line(12, 36, 34, 14, Hex(0x9a6a3c));
    p.Line(13, 36, 35, 14, Hex(0x7a5030));
    p.Polygon(Pts{{27, 8}, {33, 9}, {40, 15}, {39, 21}, {34, 15}, {29, 12}}, Hex(0xb8c0cc));
    p.Line(29, 9, 35, 11, kWhite);
    // Comes last so that star and pickaxe share one outline; the star's tips stop a pixel short of
    // the edge to leave room for it.
    p.Outline(kInk);
    return b;
}
}  // namespace

void MenuArt::Paint(ArtLibrary& art) {
    art.Add("menu/logo", Logo());
    art.Add("menu/space", Space());
    PaintFlags(art);
    uint32_t seed = 400;
    // The seed follows the position in the list, so inserting or reordering worlds changes the
    // surface pattern of those that move.
    for (const std::string& world : ArtLibrary::Worlds()) art.Add("planet/" + world, Planet(world, seed++));
    art.Add("hud/lock", Lock());
    // A quarter of 16 is x = 4, the right edge of the pole, so the pennant is placed by the pole's
    // foot and not by its middle.
    art.Add("hud/pennant", Pennant(), Vector2(0.25f, 0.0f));
    static const std::map<std::string, uint32_t> cloth = {{"default", 0x8a6a3c}, {"robot", 0x7c8698},
                                                           {"pirate", 0x6a4a30},  {"ninja", 0x33334a},
                                                           {"zombie", 0x6a7a48},  {"alien", 0x8050c0},
                                                           {"defaultfemale", 0x307a8a}};
    // A skin without an entry gets the default brown. The count check is needed because at throws
    // on a key it does not have.
    for (const std::string& skin : ArtLibrary::Skins())
        art.Add("menu/backpack/" + skin, Backpack(Hex(cloth.count(skin) ? cloth.at(skin) : 0x8a6a3c)),
                Vector2(0.5f, 0.0f));
}

}  // namespace lodestar
