/*
 * Draws small pixel sprites in code and hands them to the art library under string keys.
 * KitArt::Paint calls one function per picture; each makes its own Bitmap, draws into it through a
 * Painter and returns it. Shapes are mostly tests on pixel coordinates, many of them discs checked
 * by InDisc, filled from a colour Ramp. The order of the calls is the layering: later shapes cover
 * earlier ones, and an outline has to follow the shapes it surrounds.
 */
#include "platform/render/art/KitArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lodestar {

namespace {

const Color32 kInk = Hex(0x1a1622);
// The pivot's y counts up from the bottom edge, while pixel rows run down from the top, so 0 is
// the edge under the soles.
const Vector2 kFeet{0.5f, 0.0f};

// Measures from the pixel's middle, hence the + 0.5: a centre of 8 in a 16-pixel row lies between
// pixels 7 and 8 and gives a symmetric disc.
bool InDisc(int x, int y, float cx, float cy, float r) {
    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
    return dx * dx + dy * dy <= r * r;
}

// A squat boulder on two stubby legs with a glowing eye, looking right.
Bitmap Chaser(int step) {
    Bitmap b(16, 16);
    Painter p(b, 31 + step);
    Ramp rock = Ramp::From(Hex(0x7a6f86));
    // The disc alone would also take in row 13, 6.0 below its centre; stopping at row 12 leaves
    // that row to the legs.
    auto body = [](int x, int y) { return InDisc(x, y, 8.0f, 7.5f, 6.2f) && y < 13; };
    p.ShadeBlob(body, rock);
    // Cracks and pebbles of the boulder.
    p.Line(4, 5, 6, 7, rock.shadow);
    p.Line(9, 10, 11, 11, rock.shadow);
    p.Set(5, 10, rock.light);
    // Legs, alternating with the step.
    Ramp leg = Ramp::From(Hex(0x4e4658));
    // The legs are 6 columns apart in step 0 and 4 in step 1, so alternating the pictures opens
    // and closes the stride.
    int front = step == 0 ? 10 : 9, back = step == 0 ? 4 : 5;
    p.Rect(back, 13, 2, 2, leg.base);
    p.Rect(front, 13, 2, 2, leg.base);
    p.Rect(back - 1, 15, 3, 1, leg.shadow);
    p.Rect(front, 15, 3, 1, leg.shadow);
    // The eye and the jaw.
    p.Rect(10, 5, 3, 2, Hex(0xffb347));
    p.Set(12, 5, Hex(0xfff2c0));
    p.Line(9, 9, 13, 9, kInk);
    p.Set(10, 10, Hex(0xe8e0d0));
    p.Set(12, 10, Hex(0xe8e0d0));
    p.Outline(kInk);
    return b;
}

// A domed beetle on six legs, antennae forward (right).
Bitmap Walker(int step) {
    Bitmap b(16, 12);
    Painter p(b, 41 + step);
    Ramp shell = Ramp::From(Hex(0x3f9b5a));
    p.ShadeBlob([](int x, int y) { return InDisc(x, y, 7.5f, 8.5f, 6.0f) && y < 9 && x > 1; }, shell);
    // The seam down the shell and two spots.
    p.Line(7, 3, 7, 8, shell.shadow);
    p.Set(4, 5, shell.highlight);
    p.Set(10, 5, shell.highlight);
    Ramp head = Ramp::From(Hex(0x2b3340));
    p.Rect(12, 5, 3, 4, head.base);
    p.Set(13, 6, Hex(0xf4e04d));
    p.Line(14, 5, 15, 2, head.light);
    for (int i = 0; i < 3; ++i) {
        // The parity term shifts neighbouring legs in opposite directions: columns 3, 8 and 11 in
        // step 0, then 4, 7 and 12 in step 1.
        int x = 3 + i * 4 + ((i + step) % 2);
        p.Rect(x, 9, 1, 2, head.base);
        p.Set(x + (step == 0 ? -1 : 1), 11, head.base);
    }
    p.Outline(kInk);
    return b;
}

// A bat with spread wings, looking left.
Bitmap Patroller() {
    Bitmap b(16, 12);
    Painter p(b, 51);
    Ramp fur = Ramp::From(Hex(0x5b4a6e));
    Ramp wing = Ramp::From(Hex(0x3a2f4a));
    p.Polygon({{0, 3}, {6, 5}, {5, 9}, {3, 7}, {1, 8}}, wing.base);
    p.Polygon({{16, 3}, {10, 5}, {11, 9}, {13, 7}, {15, 8}}, wing.base);
    // Pixel columns mirror as 15 - x (1 becomes 14), but the wings' polygon corners lie on pixel
    // edges and mirror as 16 - x (0 becomes 16).
    p.Line(1, 4, 5, 6, wing.light);
    p.Line(14, 4, 10, 6, wing.light);
    p.ShadeBlob([](int x, int y) { return InDisc(x, y, 8.0f, 6.5f, 3.2f); }, fur);
    p.Set(6, 2, fur.base);
    p.Set(9, 2, fur.base);
    // The eyes' midpoint is half a pixel left of the body's middle, which turns the face to the
    // left.
    p.Set(6, 6, Hex(0xff5a5a));
    p.Set(8, 6, Hex(0xff5a5a));
    p.Set(7, 8, Hex(0xf0f0f0));
    p.Outline(kInk);
    return b;
}

Bitmap Shot() {
    Bitmap b(8, 8);
    Painter p(b, 61);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            float dx = x + 0.5f - 4.0f, dy = y + 0.5f - 4.0f, d = std::sqrt(dx * dx + dy * dy);
            // Alpha falls in a straight line from the centre: pixel (0, 3) is 3.54 away and gets
            // 29 of 255. The d < 4 test also keeps the value from going negative before the cast
            // to an unsigned byte.
            if (d < 4.0f) p.Blend(x, y, Color32(255, 140, 40, static_cast<uint8_t>((1.0f - d / 4.0f) * 255.0f)));
        }
    p.Disc(4.0f, 4.0f, 1.8f, Hex(0xfff0a0));
    return b;
}

// A stone block with a muzzle on its left side.
Bitmap Turret() {
    Bitmap b(16, 16);
    Painter p(b, 71);
    Ramp stone = Ramp::From(Hex(0x8a8478));
    Ramp iron = Ramp::From(Hex(0x4a4f5a));
    p.ShadeBlob([](int x, int y) { return x >= 5 && x <= 15 && y >= 2 && y <= 15; }, stone);
    p.Rect(5, 8, 11, 1, stone.shadow);
    p.Rect(10, 2, 1, 6, stone.shadow);
    // The barrel overlaps the block in columns 5 and 6 and is painted after it, so no gap shows
    // and the mortar line ends at the iron.
    p.ShadeBlob([](int x, int y) { return x >= 0 && x <= 6 && y >= 5 && y <= 10; }, iron);
    p.Rect(0, 6, 1, 4, kInk);
    p.Set(12, 5, Hex(0xff8c28));
    p.Outline(kInk);
    return b;
}

Bitmap Crate() {
    Bitmap b(16, 16);
    Painter p(b, 81);
    Ramp wood = Ramp::From(Hex(0xb98a4e));
    p.ShadeBlob([](int x, int y) { return x >= 0 && x < 16 && y >= 0 && y < 16; }, wood);
    for (int i = 0; i < 16; i += 5) p.Rect(1, i + 1, 14, 1, wood.shadow);
    p.Line(2, 2, 13, 13, wood.highlight);
    p.Line(2, 3, 12, 13, wood.shadow);
    // The wood fills the whole bitmap and leaves no clear pixels for an outline, so the frame is
    // painted over the edge pixels instead.
    p.Rect(0, 0, 16, 1, kInk);
    p.Rect(0, 15, 16, 1, kInk);
    p.Rect(0, 0, 1, 16, kInk);
    p.Rect(15, 0, 1, 16, kInk);
    for (int x : {2, 13})
        for (int y : {2, 13}) p.Set(x, y, Hex(0x5a5a66));
    return b;
}

// End-on: planks round an iron hoop, with one dark seam so its turning shows.
Bitmap Barrel() {
    Bitmap b(16, 16);
    Painter p(b, 91);
    Ramp wood = Ramp::From(Hex(0xa0683a));
    p.Mask([](int x, int y) { return InDisc(x, y, 8.0f, 8.0f, 7.8f); }, wood.base);
    p.Mask([](int x, int y) { return InDisc(x, y, 8.0f, 8.0f, 7.8f) && !InDisc(x, y, 8.0f, 8.0f, 6.4f); },
           Hex(0x55505a));
    p.Mask([](int x, int y) { return InDisc(x, y, 8.0f, 8.0f, 4.0f) && !InDisc(x, y, 8.0f, 8.0f, 3.0f); }, wood.shadow);
    p.Rect(7, 2, 2, 12, wood.light);
    // This seam and the one below it swap places under a half turn, (x, y) to (15 - x, 15 - y),
    // and the light plank maps onto itself.
    p.Rect(2, 7, 5, 1, wood.shadow);
    p.Rect(9, 8, 5, 1, wood.shadow);
    p.Disc(8.0f, 8.0f, 1.0f, kInk);
    p.Outline(kInk);
    return b;
}

// Light from the top-left, dark to the bottom-right, over the barrel's disc.
Bitmap BarrelShine() {
    Bitmap b(16, 16);
    Painter p(b, 92);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The disc must keep the radius used in Barrel, or the light would spill past the wood
            // or leave a bare rim.
            if (!InDisc(x, y, 8.0f, 8.0f, 7.8f)) continue;
            // Runs from positive at the top-left to negative at the bottom-right. Pixel (3, 3)
            // gives 10 / 16 = 0.625 and a light alpha of 56; where x + y is 12 to 20 neither blend
            // applies and the barrel shows unchanged.
            float lit = ((8.0f - x) + (8.0f - y)) / 16.0f;
            if (lit > 0.25f) p.Blend(x, y, Color32(255, 240, 210, static_cast<uint8_t>(std::min(1.0f, lit) * 90.0f)));
            if (lit < -0.25f) p.Blend(x, y, Color32(20, 10, 40, static_cast<uint8_t>(std::min(1.0f, -lit) * 120.0f)));
        }
    return b;
}

// A metal crate with a double arrow: blue for a swipe that starts on it, orange for any swipe.
Bitmap SwipeCrate(uint32_t colour) {
    Bitmap b(16, 16);
    Painter p(b, 101);
    Ramp metal = Ramp::From(Hex(colour));
    p.ShadeBlob([](int x, int y) { return x >= 0 && x < 16 && y >= 0 && y < 16; }, metal);
    p.Rect(1, 1, 14, 1, metal.highlight);
    Color32 mark = Hex(0xf4f0e8);
    p.Rect(4, 7, 8, 2, mark);
    // The arrowheads' tips at 1.5 and 14.5 are equally far from the middle at 8, and their bases
    // overlap the bar so that the arrow is one piece.
    p.Polygon({{1.5f, 8}, {5, 4.5f}, {5, 11.5f}}, mark);
    p.Polygon({{14.5f, 8}, {11, 4.5f}, {11, 11.5f}}, mark);
    p.Rect(0, 0, 16, 1, kInk);
    p.Rect(0, 15, 16, 1, kInk);
    p.Rect(0, 0, 1, 16, kInk);
    p.Rect(15, 0, 1, 16, kInk);
    return b;
}

Bitmap Heart() {
    Bitmap b(9, 8);
    Painter p(b, 111);
    Ramp red = Ramp::From(Hex(0xe0384a));
    // Two round lobes joined to a wedge that narrows by 0.8 a row on each side: row 2 spans all 9
    // columns, row 7 only column 4, the tip.
    p.ShadeBlob([](int x, int y) {
        return InDisc(x, y, 2.5f, 2.5f, 2.4f) || InDisc(x, y, 6.5f, 2.5f, 2.4f) ||
               (y >= 2 && std::abs(x + 0.5f - 4.5f) < 4.5f - (y - 2) * 0.8f);
    }, red);
    p.Set(2, 1, red.highlight);
    return b;
}

}  // namespace

// Pictures added without a pivot take the library's default, which KitArt.h gives as the centre
// for the bat; the walking enemies need kFeet to stand on the ground.
void KitArt::Paint(ArtLibrary& art) {
    for (int step = 0; step < 2; ++step) {
        art.Add("kit/chaser" + std::to_string(step), Chaser(step), kFeet);
        art.Add("kit/walker" + std::to_string(step), Walker(step), kFeet);
    }
    art.Add("kit/patroller", Patroller());
    art.Add("kit/shot", Shot());
    art.Add("kit/turret", Turret());
    art.Add("kit/crate", Crate());
    art.Add("kit/barrel", Barrel());
    art.Add("kit/barrel_shine", BarrelShine());
    art.Add("kit/swipe_touch", SwipeCrate(0x3f7fc8));
    art.Add("kit/swipe_any", SwipeCrate(0xd8782c));
    art.Add("kit/heart", Heart());
}

}  // namespace lodestar
