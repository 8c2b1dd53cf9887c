/*
 * Paints the park's sprites in code instead of loading them. Each painter fills a small bitmap
 * from the back to the front, and Make wraps it in a sprite. The getters made by PARK_SPRITE run
 * their painter on the first call and return the same sprite after that. In the bitmaps y grows
 * downward, so row 0 is the top edge, where the highlights go.
 */
#include "scenes/PlatformParkArt.h"

#include "platform/render/art/Painter.h"

#include <memory>

namespace lodestar {

namespace {

const Color32 kInk = Hex(0x1a1622);

// The bitmap is moved into a shared, constant one, so copies of the sprite share its pixels. Other
// fields of the sprite keep their defaults.
Sprite Make(const char* name, Bitmap bitmap) {
    Sprite sprite;
    sprite.name = name;
    sprite.bitmap = std::make_shared<const Bitmap>(std::move(bitmap));
    return sprite;
}

// Built from the bottom up: the foot in rows 10 to 15, the coils in 5 to 9 and the pad in 2 to 4.
Bitmap PaintSpringboard() {
    Bitmap b(16, 16);
    Painter p(b, 31);
    Ramp steel = Ramp::From(Hex(0x7c8494)), pad = Ramp::From(Hex(0x4cc46c));
    p.Rect(0, 10, 16, 6, steel.base);
    p.Rect(0, 10, 16, 1, steel.highlight);
    // Two crossing lines for each coil, at x = 2, 5, 8 and 11; each is 3 pixels wide, so they
    // stand side by side.
    for (int x = 2; x < 14; x += 3) {
        p.Line(x, 9, x + 2, 5, steel.light);
        p.Line(x + 2, 9, x, 5, steel.shadow);
    }
    p.Rect(0, 2, 16, 3, pad.base);
    p.Rect(0, 2, 16, 1, pad.highlight);
    p.Rect(0, 4, 16, 1, pad.shadow);
    // The outline comes last, so no later shape paints over it.
    p.Outline(kInk);
    return b;
}

Bitmap PaintBelt() {
    Bitmap b(16, 16);
    Painter p(b, 32);
    Ramp rubber = Ramp::From(Hex(0x3c3c48));
    p.Rect(0, 0, 16, 16, rubber.base);
    p.Rect(0, 0, 16, 2, rubber.highlight);
    // Each chevron is two strokes that start 6 rows apart and meet at i = 3 in row 8. The meeting
    // point is the rightmost one, which makes the arrow point right, the way the conveyor pushes.
    for (int x = 1; x < 16; x += 6)
        for (int i = 0; i < 4; ++i) {
            p.Set(x + i, 5 + i, Hex(0xf0c040));
            p.Set(x + i, 11 - i, Hex(0xf0c040));
        }
    p.Rect(0, 15, 16, 1, rubber.shadow);
    return b;
}

Bitmap PaintIce() {
    Bitmap b(16, 16);
    Painter p(b, 33);
    Ramp ice = Ramp::From(Hex(0x9cd8f0));
    // The test accepts every pixel, so the whole tile is filled.
    p.Mask([](int, int) { return true; }, ice.base);
    p.Rect(0, 0, 16, 2, ice.highlight);
    p.Line(3, 4, 7, 8, ice.light);
    p.Line(9, 9, 13, 13, ice.light);
    p.Line(10, 3, 12, 5, ice.highlight);
    p.Rect(0, 15, 16, 1, ice.shadow);
    return b;
}

// Paints both kinds of bridge plank: the cracked one gets two dark cracks, the sound one two nails
// in the same places' stead.
Bitmap PaintPlank(uint32_t base, bool cracked) {
    Bitmap b(16, 4);
    Painter p(b, cracked ? 34 : 35);
    Ramp wood = Ramp::From(Hex(base));
    p.Rect(0, 0, 16, 4, wood.base);
    p.Rect(0, 0, 16, 1, wood.highlight);
    p.Rect(0, 3, 16, 1, wood.shadow);
    if (cracked) {
        p.Line(5, 0, 7, 3, kInk);
        p.Line(11, 1, 12, 3, kInk);
    } else {
        p.Set(2, 1, Hex(0x5a5a66));
        p.Set(13, 1, Hex(0x5a5a66));
    }
    return b;
}

Bitmap PaintLift() {
    Bitmap b(32, 4);
    Painter p(b, 36);
    Ramp steel = Ramp::From(Hex(0x98a0b0));
    p.Rect(0, 0, 32, 4, steel.base);
    p.Rect(0, 0, 32, 1, steel.highlight);
    p.Rect(0, 3, 32, 1, steel.shadow);
    // Rivets at x = 2, 8, 14, 20 and 26.
    for (int x = 2; x < 32; x += 6) p.Set(x, 1, steel.outline);
    for (int x = 0; x < 32; x += 8) p.Rect(x + 4, 2, 3, 1, Hex(0xf0c040));
    return b;
}

Bitmap PaintBrick() {
    Bitmap b(16, 16);
    Painter p(b, 37);
    Ramp clay = Ramp::From(Hex(0xb4503c));
    // The whole tile starts as mortar, and the bricks are laid over it with gaps left between
    // them.
    p.Rect(0, 0, 16, 16, clay.shadow);
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 3; ++col) {
            // Odd rows are shifted by half a brick. Starting at column -1 fills the left edge
            // there: that brick covers -3 to 2, and the one at the right edge covers 13 to 18, so
            // the two halves join up across neighbouring tiles.
            int x = col * 8 + (row % 2) * 4, y = row * 4;
            p.Rect(x + 1, y + 1, 6, 2, clay.base);
            p.Rect(x + 1, y + 1, 6, 1, clay.light);
        }
    return b;
}

// The fresh and the spent block share bevel, rivets and outline; only the colour and the round
// boss in the middle differ.
Bitmap PaintIronBlock(bool spent) {
    Bitmap b(16, 16);
    Painter p(b, 38);
    Ramp iron = Ramp::From(Hex(spent ? 0x6c6470 : 0xd8a83c));
    p.Rect(0, 0, 16, 16, iron.base);
    p.Bevel(iron.highlight, iron.shadow);
    for (int x : {2, 13})
        for (int y : {2, 13}) p.Set(x, y, iron.outline);
    if (!spent) {
        p.Disc(8.0f, 8.0f, 3.0f, iron.light);
        p.Disc(8.0f, 8.0f, 1.5f, iron.highlight);
    }
    p.Outline(kInk);
    return b;
}

Bitmap PaintSpikes() {
    Bitmap b(16, 16);
    Painter p(b, 39);
    Ramp steel = Ramp::From(Hex(0xb8bcc8));
    p.Rect(0, 12, 16, 4, Hex(0x54505c));
    // Four triangles, each 4 wide, with their points at row 2 and their feet on the base at row
    // 12.
    for (int x = 0; x < 16; x += 4) p.Polygon({{x + 0.0f, 12.0f}, {x + 2.0f, 2.0f}, {x + 4.0f, 12.0f}}, steel.base);
    for (int x = 0; x < 16; x += 4) p.Line(x + 2, 3, x + 2, 11, steel.highlight);
    p.Outline(kInk);
    return b;
}

Bitmap PaintBarrel() {
    Bitmap b(16, 16);
    Painter p(b, 40);
    Ramp wood = Ramp::From(Hex(0x9c6434));
    // The centre at 7.5 lies between pixels 7 and 8, the middle of a 16-pixel tile.
    p.Disc(7.5f, 7.5f, 7.5f, wood.base);
    // Shades only where the disc has already been painted, so the corners stay clear.
    p.ShadeBlob([&p](int x, int y) { return p.Opaque(x, y); }, wood);
    // At 2.5 rows from the centre the disc is about 7 wide to each side, so a band from 1 to 14
    // stays within it.
    p.Rect(1, 5, 14, 1, Hex(0x5a5a66));
    p.Rect(1, 10, 14, 1, Hex(0x5a5a66));
    p.Outline(kInk);
    return b;
}

Bitmap PaintRopeSegment() {
    Bitmap b(2, 8);
    Painter p(b, 41);
    // The dark pixels come every third row, and the right column has them one row lower than the
    // left, which reads as a twist.
    for (int y = 0; y < 8; ++y) {
        p.Set(0, y, (y % 3 == 0) ? Hex(0x8a6a3c) : Hex(0xc8a060));
        p.Set(1, y, (y % 3 == 1) ? Hex(0x6a4c28) : Hex(0xa8844c));
    }
    return b;
}

}  // namespace

// The static is set up once, on the first call, and lives until the program ends, so callers may
// keep the reference. The getter's name also becomes the sprite's name.
#define PARK_SPRITE(Name, paint)                         \
    const Sprite& PlatformParkArt::Name() {              \
        static const Sprite sprite = Make(#Name, paint); \
        return sprite;                                   \
    }

PARK_SPRITE(Springboard, PaintSpringboard())
PARK_SPRITE(Belt, PaintBelt())
PARK_SPRITE(Ice, PaintIce())
PARK_SPRITE(Plank, PaintPlank(0xa87c4c, false))
PARK_SPRITE(CrumblyPlank, PaintPlank(0x8c8478, true))
PARK_SPRITE(Lift, PaintLift())
PARK_SPRITE(Brick, PaintBrick())
PARK_SPRITE(IronBlock, PaintIronBlock(false))
PARK_SPRITE(IronBlockHit, PaintIronBlock(true))
PARK_SPRITE(Spikes, PaintSpikes())
PARK_SPRITE(Barrel, PaintBarrel())
PARK_SPRITE(RopeSegment, PaintRopeSegment())

#undef PARK_SPRITE

}  // namespace lodestar
