/*
 * Builds the sprites for ores and finds from code instead of image files. Paint makes one rock
 * tile, lets Motif stamp each kind onto a copy, adds cracks, and stores the results beside a
 * free-standing version from Loose. Motif describes its outlines as yes/no functions over pixel
 * coordinates, which Shape turns into shaded, rimmed areas through Painter; details go on
 * afterwards because Shape would cover them. Positions and radii are in pixels with y growing
 * downwards, and the factor s stretches a motif around its centre.
 */
#include "platform/render/art/OreArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"
#include "platform/render/art/TileArt.h"

#include <cmath>
#include <functional>
#include <map>

namespace lodestar {

namespace {
using Inside = std::function<bool(int, int)>;

// The keys also steer Motif: a kind found here is drawn as a gem or a nugget and never reaches the
// branches for the other finds.
const std::map<std::string, uint32_t>& Colours() {
    static const std::map<std::string, uint32_t> c = {
        {"iron", 0xb0603a},     {"lead", 0x6c7890},    {"nickel", 0xb4bc9c},  {"cobalt", 0x3460d8},
        {"copper", 0xd87c3a},   {"silver", 0xd4d8e2},  {"gold", 0xf4c232},    {"platinum", 0xe6eef8},
        {"uranium", 0x78e844},  {"diamond", 0xd8f6ff}, {"amethyst", 0xa656d8}, {"sapphire", 0x2e64e8},
        {"ruby", 0xe62c40},     {"garnet", 0x962234},  {"emerald", 0x22c068}, {"topaz", 0xf4a628},
    };
    return c;
}

// Motif asks this only after the colour lookup has succeeded, so a new gem needs an entry in both
// places. With a colour alone it would be drawn as metal nuggets.
bool IsGem(const std::string& k) {
    return k == "diamond" || k == "amethyst" || k == "sapphire" || k == "ruby" || k == "garnet" || k == "emerald" ||
           k == "topaz";
}

// Shades a shape and rims it with its outline colour.
void Shape(Painter& p, const Inside& in, const Ramp& r) {
    p.ShadeBlob(in, r);
    // The rim lies outside the shape, on pixels that touch it along a side, so a motif ends up one
    // pixel larger in each direction. The predicate is also asked about coordinates just beyond
    // the bitmap and has to answer for them.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (!in(x, y) && (in(x + 1, y) || in(x - 1, y) || in(x, y + 1) || in(x, y - 1))) p.Set(x, y, r.outline);
}

// Captures by value, so the returned function stays valid after this call. Pixels are tested at
// their centres: with cx = cy = 6 and both radii 4.6, rows 5 and 6 run from x = 1 to x = 10. Both
// radii must be non-zero.
Inside Blob(float cx, float cy, float rx, float ry) {
    return [=](int x, int y) {
        float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}

Inside Rhombus(float cx, float cy, float rx, float ry) {
    return [=](int x, int y) { return std::fabs(x + 0.5f - cx) / rx + std::fabs(y + 0.5f - cy) / ry <= 1.0f; };
}

// Compares the whole pixel index, not the centre as Blob does, and leaves out the far edge. Bounds
// of 1.5 and 10.5 therefore cover pixels 2 to 10.
Inside Box(float x0, float y0, float x1, float y1) {
    return [=](int x, int y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}
}  // namespace

// Draws over whatever b already holds, centred on (cx, cy). The loose flag changes only the gems
// and nuggets; other finds look the same in rock and as pickups. A kind that matches no branch
// leaves the bitmap as it was.
void OreArt::Motif(Bitmap& b, const std::string& kind, float cx, float cy, float s, bool loose) {
    Painter p(b, 77);
    auto colours = Colours();
    if (auto it = colours.find(kind); it != colours.end()) {
        Ramp r = Ramp::From(Hex(it->second), 1.1f);
        if (IsGem(kind)) {
            // Faceted crystals: a lit left face, a shaded right face, a glint.
            struct G { float x, y, rx, ry; };
            // A loose gem is a single large crystal on the centre, while rock shows two smaller
            // ones set apart. At centre (8, 8) and s = 1 those sit at (5.5, 9) and (10.6, 6.6).
            std::vector<G> gems = loose ? std::vector<G>{{cx, cy, 3.6f * s, 4.6f * s}}
                                        : std::vector<G>{{cx - 2.5f * s, cy + 1.0f * s, 2.6f * s, 3.4f * s},
                                                         {cx + 2.6f * s, cy - 1.4f * s, 2.2f * s, 3.0f * s}};
            for (const G& g : gems) {
                Inside in = Rhombus(g.x, g.y, g.rx, g.ry);
                Shape(p, in, r);
                // These facets replace the shading from Shape but spare its rim, where the
                // predicate is false. The upper right quarter is left out of both masks and keeps
                // the blob shading.
                p.Mask([&](int x, int y) { return in(x, y) && x + 0.5f < g.x; }, r.light);
                p.Mask([&](int x, int y) { return in(x, y) && x + 0.5f >= g.x && y + 0.5f > g.y; }, r.shadow);
                // For a loose gem at (6, 6) with s = 1 this is pixel (4, 4), and the white one
                // lands diagonally above it at (5, 3).
                p.Set(static_cast<int>(g.x - g.rx * 0.4f), static_cast<int>(g.y - g.ry * 0.3f), r.highlight);
                p.Set(static_cast<int>(g.x - g.rx * 0.4f) + 1, static_cast<int>(g.y - g.ry * 0.3f) - 1, Color32(255, 255, 255));
            }
            return;
        }
        // Metal nuggets: lumpy blobs.
        std::vector<Inside> parts;
        if (loose) {
            parts = {Blob(cx - 1.0f * s, cy + 0.5f * s, 3.6f * s, 3.0f * s), Blob(cx + 1.6f * s, cy - 0.8f * s, 2.8f * s, 2.6f * s)};
        } else {
            parts = {Blob(cx - 3.0f * s, cy - 2.0f * s, 2.4f * s, 2.0f * s), Blob(cx + 2.6f * s, cy - 0.6f * s, 2.2f * s, 2.2f * s),
                     Blob(cx - 0.6f * s, cy + 3.0f * s, 2.6f * s, 1.9f * s)};
        }
        // Each nugget is rimmed before the next is drawn, so where they overlap the later one lies
        // in front with its rim separating the two.
        for (const Inside& in : parts) Shape(p, in, r);
        if (kind == "copper") {
            p.Set(static_cast<int>(cx + 2 * s), static_cast<int>(cy), Hex(0x4ab08a));
            p.Set(static_cast<int>(cx - 3 * s), static_cast<int>(cy - 1 * s), Hex(0x4ab08a));
        }
        // Finds the rim by its exact colour, so this has to follow the Shape calls. Testing each
        // nugget separately also catches a rim that crosses another nugget.
        if (kind == "uranium") {
            for (const Inside& in : parts)
                for (int y = 0; y < p.height(); ++y)
                    for (int x = 0; x < p.width(); ++x)
                        if (!in(x, y) && p.Get(x, y) == r.outline) p.Set(x, y, Hex(0x2c7a1c));
        }
        return;
    }
    if (kind == "map") {
        Ramp paper = Ramp::From(Hex(0xe8d4a0));
        Inside roll = Box(cx - 4.5f * s, cy - 3.0f * s, cx + 4.5f * s, cy + 3.0f * s);
        Shape(p, roll, paper);
        p.Line(static_cast<int>(cx - 3 * s), static_cast<int>(cy - 1 * s), static_cast<int>(cx + 2 * s), static_cast<int>(cy + 1 * s), Hex(0xa0704a));
        p.Set(static_cast<int>(cx + 2 * s), static_cast<int>(cy - 1 * s), Hex(0xd03030));
        p.Set(static_cast<int>(cx + 2 * s) + 1, static_cast<int>(cy - 1 * s), Hex(0xd03030));
        p.Mask([&](int x, int y) { return roll(x, y) && (std::fabs(x + 0.5f - (cx - 4.5f * s)) < 1.2f || std::fabs(x + 0.5f - (cx + 4.5f * s)) < 1.2f); }, paper.shadow);
    } else if (kind == "bones") {
        Ramp bone = Ramp::From(Hex(0xeee8d8));
        Inside shaft = [=](int x, int y) {
            // t runs along the bone's diagonal and d across it. Where both offsets are equal, the
            // limit of 7 on t stops the shaft 3.5 * s from the centre in x and in y.
            float t = (x + 0.5f - cx) + (y + 0.5f - cy);
            float d = std::fabs((x + 0.5f - cx) - (y + 0.5f - cy));
            return d <= 1.6f * s && std::fabs(t) <= 7.0f * s;
        };
        Inside knobs = [=](int x, int y) {
            return Blob(cx - 3.6f * s, cy - 4.4f * s, 1.6f * s, 1.6f * s)(x, y) || Blob(cx - 4.4f * s, cy - 3.4f * s, 1.6f * s, 1.6f * s)(x, y) ||
                   Blob(cx + 3.6f * s, cy + 4.4f * s, 1.6f * s, 1.6f * s)(x, y) || Blob(cx + 4.4f * s, cy + 3.4f * s, 1.6f * s, 1.6f * s)(x, y);
        };
        // Joining shaft and knobs into one predicate gives a single rim around the whole bone,
        // with no lines where the parts meet.
        Shape(p, [=](int x, int y) { return shaft(x, y) || knobs(x, y); }, bone);
    } else if (kind == "fossil") {
        Ramp shell = Ramp::From(Hex(0xc8a878));
        Inside disc = Blob(cx, cy, 5.0f * s, 5.0f * s);
        Shape(p, disc, shell);
        // The spiral of an ammonite.
        for (float a = 0; a < 12.0f; a += 0.15f) {
            // The radius grows evenly with the angle and stays within about 4.8 * s, inside the
            // disc's 5 * s. The small angle step keeps neighbouring dots less than a pixel apart
            // at s = 1.
            float rr = 0.4f * s * a;
            p.Set(static_cast<int>(cx + std::cos(a) * rr), static_cast<int>(cy + std::sin(a) * rr), shell.outline);
        }
    } else if (kind == "artifact") {
        Ramp gold = Ramp::From(Hex(0xf0c040), 1.1f);
        Inside idol = [=](int x, int y) {
            return Blob(cx, cy - 2.8f * s, 2.6f * s, 2.4f * s)(x, y) || Box(cx - 2.0f * s, cy - 1.0f * s, cx + 2.0f * s, cy + 4.0f * s)(x, y) ||
                   Box(cx - 3.5f * s, cy + 3.0f * s, cx + 3.5f * s, cy + 5.0f * s)(x, y);
        };
        Shape(p, idol, gold);
        p.Set(static_cast<int>(cx), static_cast<int>(cy + 1 * s), Hex(0x30e0ff));
        p.Set(static_cast<int>(cx) - 1, static_cast<int>(cy - 3 * s), Hex(0x402010));
        p.Set(static_cast<int>(cx) + 1, static_cast<int>(cy - 3 * s), Hex(0x402010));
    } else if (kind == "collectible") {
        Ramp coin = Ramp::From(Hex(0xffd040), 1.1f);
        Inside disc = Blob(cx, cy, 4.6f * s, 4.6f * s);
        Shape(p, disc, coin);
        std::vector<std::pair<float, float>> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart alternate between outer and inner radius, which gives
            // five points. The start at minus a quarter turn puts the first one straight up, at
            // (cx, cy - 3.2 * s).
            float a = -1.5708f + i * 0.6283f, rr = (i % 2 == 0 ? 3.2f : 1.4f) * s;
            star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        p.Polygon(star, coin.highlight);
    } else if (kind == "box" || kind == "bigbox") {
        bool big = kind == "bigbox";
        // Half the side length: a plain box at centre 6 with s = 1 spans 1.2 to 10.8, which is
        // pixels 2 to 10.
        float h = (big ? 6.8f : 4.8f) * s;
        Ramp wood = Ramp::From(Hex(0xb07840));
        Inside crate = Box(cx - h, cy - h, cx + h, cy + h);
        Shape(p, crate, wood);
        // On a whole-number centre the 0.6 limit takes the pixel on either side, so the cross is
        // two pixels thick. The lighter frame comes next and covers its ends.
        p.Mask([&](int x, int y) { return crate(x, y) && (std::fabs(x + 0.5f - cx) < 0.6f || std::fabs(y + 0.5f - cy) < 0.6f); }, wood.shadow);
        p.Mask([&](int x, int y) {
            return crate(x, y) && (x + 0.5f < cx - h + 1.5f || x + 0.5f > cx + h - 1.5f || y + 0.5f < cy - h + 1.5f || y + 0.5f > cy + h - 1.5f);
        }, wood.light);
        if (big) {
            Ramp gold = Ramp::From(Hex(0xf0c040));
            for (auto [sx, sy] : std::vector<std::pair<float, float>>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
                p.Rect(static_cast<int>(cx + sx * (h - 1.5f) - 1), static_cast<int>(cy + sy * (h - 1.5f) - 1), 2, 2, gold.light);
            p.Rect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, 2, 2, gold.highlight);
        }
    }
}

Bitmap OreArt::Loose(const std::string& kind, int size) {
    Bitmap b(size, size);
    // Motifs are laid out for a 12 pixel square, so size 12 gives s = 1 and size 24 gives s = 2.
    float s = size / 12.0f;
    Motif(b, kind, size * 0.5f, size * 0.5f, s, true);
    Painter p(b, 3);
    // Has to come after Motif, since it fills empty pixels beside painted ones. It adds a dark
    // ring around the rim that Shape already drew.
    p.Outline(Hex(0x181420));
    return b;
}

void OreArt::Paint(ArtLibrary& art) {
    Ramp rock = Ramp::From(Hex(0x6e655a));
    // Painted once and copied for each kind, so the surrounding rock is identical in all ore
    // tiles.
    Bitmap base = TileArt::Ground(rock, Hex(0xb0a898), 4242, 1);
    for (const std::string& kind : ArtLibrary::OreKinds()) {
        Bitmap tile = base;
        if (kind == "bigbox") {
            Motif(tile, kind, 8.0f, 8.0f, 1.05f, false);
        } else {
            Motif(tile, kind, 8.0f, 8.0f, 1.0f, false);
        }
        for (int c = 0; c < 4; ++c) {
            // A fresh copy per crack index keeps the cracks of one variant out of the next. They
            // are drawn after the motif, and the keys run from "#0" to "#3" for each kind.
            Bitmap t = tile;
            TileArt::Cracks(t, c, rock);
            art.Add("ore/" + kind + "#" + std::to_string(c), std::move(t));
        }
        art.Add("pickup/" + kind, Loose(kind, kind == "bigbox" ? 16 : 12));
    }
}

}  // namespace lodestar
