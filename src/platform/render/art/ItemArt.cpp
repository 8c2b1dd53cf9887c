/*
 * Paints the things that stand in the mine, plus two small particles, pixel by pixel. Each helper
 * makes its own Bitmap, draws on it through a Painter from back to front and returns it; they
 * share no state apart from the ink colour, so they can run in any order. ItemArt::Paint collects
 * the results in the ArtLibrary under item/ and fx/ keys and gives the tall pictures their own
 * pivot. HudArt reads several of these item/ entries again to make buttons and inventory icons, so
 * a renamed key or changed size shows up there too.
 */
#include "platform/render/art/ItemArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <cmath>
#include <string>

namespace lodestar {

namespace {
const Color32 kInk = Hex(0x1a1622);

// The ink is set by hand along the sides of the posts, and the posts run through all 16 rows. With
// no closing line at the top or bottom, ladders placed one above another join into one.
Bitmap Ladder() {
    Bitmap b(16, 16);
    Painter p(b, 1);
    Ramp wood = Ramp::From(Hex(0xb47a44));
    for (int y = 0; y < 16; ++y) {
        p.Set(3, y, wood.light);
        p.Set(4, y, wood.base);
        p.Set(11, y, wood.light);
        p.Set(12, y, wood.base);
        p.Set(2, y, kInk);
        p.Set(5, y, wood.shadow);
        p.Set(10, y, kInk);
        p.Set(13, y, kInk);
    }
    // Rungs start at rows 2, 7 and 12, each four rows deep with its ink lines. The last one ends
    // at row 14, so none is cut off by the edge of the picture.
    for (int y = 2; y < 16; y += 5) {
        p.Rect(5, y, 6, 1, wood.highlight);
        p.Rect(5, y + 1, 6, 1, wood.shadow);
        p.Rect(5, y - 1, 6, 1, kInk);
        p.Rect(5, y + 2, 6, 1, kInk);
    }
    return b;
}

Bitmap Support() {
    Bitmap b(16, 16);
    Painter p(b, 2);
    Ramp wood = Ramp::From(Hex(0x9a6a3c));
    // Two posts under a cap beam: the timbering of a mine gallery.
    for (int y = 3; y < 16; ++y) {
        p.Rect(1, y, 3, 1, wood.base);
        p.Set(1, y, wood.light);
        p.Set(3, y, wood.shadow);
        p.Rect(12, y, 3, 1, wood.base);
        p.Set(12, y, wood.light);
        p.Set(14, y, wood.shadow);
    }
    // The beam comes after the posts and covers their first row. Posts, braces and bolts mirror
    // each other through x -> 15 - x, for example 4 and 11 for the braces.
    p.Rect(0, 0, 16, 4, wood.base);
    p.Rect(0, 0, 16, 1, wood.highlight);
    p.Rect(0, 3, 16, 1, wood.shadow);
    p.Line(4, 4, 7, 7, wood.shadow);
    p.Line(11, 4, 8, 7, wood.shadow);
    p.Set(2, 1, Hex(0x5a5a66));
    p.Set(13, 1, Hex(0x5a5a66));
    p.Outline(kInk);
    return b;
}

Bitmap Bridge() {
    Bitmap b(16, 16);
    Painter p(b, 3);
    Ramp wood = Ramp::From(Hex(0xc08a50));
    Ramp rope = Ramp::From(Hex(0xd8c08c));
    for (int x = 0; x < 16; ++x) {
        // Every fourth column is a gap between planks. Since 16 divides by 4, the rhythm carries
        // on unbroken into a neighbouring bridge.
        bool gap = x % 4 == 3;
        p.Set(x, 10, gap ? kInk : wood.highlight);
        p.Set(x, 11, gap ? kInk : wood.light);
        p.Set(x, 12, gap ? kInk : wood.base);
        p.Set(x, 13, wood.shadow);
        p.Set(x, 14, kInk);
        p.Set(x, 9, kInk);
    }
    // Hand ropes sagging between posts.
    for (int x = 0; x < 16; ++x) {
        // Half a sine wave across the width, largest in the middle. The peak of about 1.49 rounds
        // to 1, so the rope sits at row 4 in columns 2 to 13 and at row 3 in the two columns at
        // either end.
        int y = 3 + static_cast<int>(std::lround(std::sin(x * 3.14159 / 15.0) * 1.5));
        p.Set(x, y, rope.light);
        p.Set(x, y + 1, rope.shadow);
    }
    // The posts are painted last, over the rope ends in columns 0-1 and 14-15.
    p.Rect(0, 2, 2, 7, wood.base);
    p.Rect(0, 2, 1, 7, wood.light);
    p.Rect(14, 2, 2, 7, wood.base);
    p.Rect(15, 2, 1, 7, wood.shadow);
    return b;
}

Bitmap ElevatorShaft() {
    Bitmap b(16, 16);
    Painter p(b, 4);
    Ramp steel = Ramp::From(Hex(0x7c8494));
    for (int y = 0; y < 16; ++y) {
        p.Set(0, y, kInk);
        p.Set(1, y, steel.light);
        p.Set(2, y, steel.shadow);
        p.Set(13, y, steel.light);
        p.Set(14, y, steel.shadow);
        p.Set(15, y, kInk);
        // The hoist cable.
        p.Set(8, y, (y % 3 == 0) ? Hex(0x3a3a44) : Hex(0x5c5c68));
    }
    // Cross braces.
    p.Line(3, 1, 12, 14, WithAlpha(steel.shadow, 200));
    p.Line(12, 1, 3, 14, WithAlpha(steel.shadow, 200));
    // The girders go on after the cable and the braces, so they cover both at the top and bottom
    // rows.
    p.Rect(1, 0, 14, 1, steel.highlight);
    p.Rect(1, 15, 14, 1, steel.shadow);
    return b;
}

Bitmap ElevatorCar() {
    Bitmap b(16, 16);
    Painter p(b, 5);
    Ramp steel = Ramp::From(Hex(0xd0a030));
    Ramp floor = Ramp::From(Hex(0x6c7484));
    p.Rect(1, 12, 14, 3, floor.base);
    p.Rect(1, 12, 14, 1, floor.highlight);
    p.Rect(1, 14, 14, 1, floor.shadow);
    for (int x = 2; x < 15; x += 3) p.Set(x, 13, floor.shadow);
    // Only the two posts are drawn here. Columns 2 to 13 between them stay transparent from row 3
    // to row 10, the opening that ElevatorDoor's leaves fill.
    for (int y = 2; y < 12; ++y) {
        p.Set(1, y, steel.light);
        p.Set(14, y, steel.shadow);
    }
    p.Rect(1, 1, 14, 2, steel.base);
    p.Rect(1, 1, 14, 1, steel.highlight);
    p.Rect(7, 0, 2, 1, Hex(0x3a3a44));
    // Safety stripes on the kick plate.
    for (int x = 2; x < 14; ++x) p.Set(x, 11, ((x / 2) % 2) ? Hex(0x202020) : Hex(0xf0c030));
    p.Outline(kInk);
    return b;
}

// One leaf of the car's sliding doors, drawn over the car: `width` of its six columns still shut, the
// rest slid away behind the post on its side.
Bitmap ElevatorDoor(bool left, int width) {
    // The same 16 x 16 size as the car, with the leaf at its true place inside, so the door can be
    // laid over the car without an offset.
    Bitmap b(16, 16);
    Painter p(b, 15);
    Ramp steel = Ramp::From(Hex(0x9aa2b0));
    // The left leaf stays fixed at column 2 and the right one ends at column 13. With width 6 they
    // cover 2-7 and 8-13 and meet in the middle; with width 2 only 2-3 and 12-13 remain.
    const int x0 = left ? 2 : 14 - width;
    for (int x = x0; x < x0 + width; ++x)
        for (int y = 3; y < 11; ++y) p.Set(x, y, steel.base);
    if (width > 0) {
        // The meeting edge, a lit stripe on the post side and a small window.
        const int edge = left ? x0 + width - 1 : x0;
        for (int y = 3; y < 11; ++y) {
            p.Set(edge, y, steel.shadow);
            p.Set(left ? x0 : x0 + width - 1, y, steel.light);
        }
        // The window lies right beside the meeting edge and is two columns wide. A leaf of width 2
        // has no room for it: on the left it would start at column 1, outside the leaf.
        if (width >= 4) {
            const int wx = left ? x0 + width - 3 : x0 + 1;
            p.Rect(wx, 4, 2, 3, Hex(0x4a6a8a));
            p.Set(wx, 4, Hex(0x9ad0f0));
        }
    }
    return b;
}

// A machine of the start area: a cabinet with a coloured tank and a gauge.
Bitmap Station(Color32 body, Color32 tank, bool fuel) {
    Bitmap b(16, 24);
    Painter p(b, 6);
    Ramp metal = Ramp::From(body);
    Ramp t = Ramp::From(tank, 1.1f);
    auto cabinet = [](int x, int y) { return x >= 2 && x < 14 && y >= 6 && y < 23; };
    p.ShadeBlob(cabinet, metal);
    // The tank on top.
    auto dome = [](int x, int y) {
        // An ellipse cut off below row 7. It is painted after the cabinet, which starts at row 6,
        // so the tank overlaps it by two rows and no gap opens between them.
        float dx = (x + 0.5f - 8.0f) / 5.0f, dy = (y + 0.5f - 6.5f) / 5.5f;
        return dx * dx + dy * dy <= 1.0f && y < 8;
    };
    p.ShadeBlob(dome, t);
    // Gauge.
    p.Disc(8, 11, 2.6f, Hex(0xf0f0e8));
    p.Set(8, 11, kInk);
    p.Set(9, 10, Hex(0xd03030));
    p.Rect(4, 15, 8, 5, metal.shadow);
    p.Rect(5, 16, 6, 3, t.base);
    p.Rect(5, 16, 6, 1, t.light);
    // The shared body gets its distinguishing mark here: a hose on the right for fuel, two white
    // dots in the lower panel otherwise.
    if (fuel) {
        // A hose and nozzle on the side.
        p.Line(14, 14, 15, 18, Hex(0x2a2a30));
        p.Rect(14, 18, 2, 3, Hex(0x3a3a40));
    } else {
        p.Set(6, 17, Color32(255, 255, 255));
        p.Set(9, 17, Color32(255, 255, 255));
    }
    p.Rect(1, 22, 14, 2, metal.outline);
    p.Outline(kInk);
    return b;
}

Bitmap Store() {
    Bitmap b(32, 28);
    Painter p(b, 7);
    Ramp wall = Ramp::From(Hex(0xc89a68));
    Ramp roof = Ramp::From(Hex(0x6a4a8c));
    auto body = [](int x, int y) { return x >= 3 && x < 29 && y >= 11 && y < 27; };
    p.ShadeBlob(body, wall);
    // Darkens pixels only on every third row, where the noise is high enough, which gives broken
    // horizontal joints rather than solid lines.
    for (int y = 12; y < 27; y += 3)
        for (int x = 4; x < 28; ++x)
            if (p.Noise(x, y) > 0.3f) p.Set(x, y, wall.shadow);
    // Striped awning.
    for (int x = 1; x < 31; ++x) {
        // Stripes are three columns wide, counted from x = 0. Because the awning starts at x = 1,
        // the first red stripe shows only two of them.
        Color32 c = ((x / 3) % 2) ? Hex(0xf4f0e8) : Hex(0xd84848);
        for (int y = 8; y < 12; ++y) p.Set(x, y, y == 11 ? Mix(c, kInk, 0.35f) : c);
        // One extra pixel per stripe hangs below the darkened edge and makes the fringe.
        if (x % 3 == 1) p.Set(x, 12, Mix(c, kInk, 0.35f));
    }
    p.Polygon({{2, 8}, {16, 1}, {30, 8}}, roof.base);
    // The light slope on the left and the dark one on the right retrace the two upper edges of the
    // roof polygon, so they move with its points.
    p.Line(2, 8, 16, 1, roof.highlight);
    p.Line(16, 1, 30, 8, roof.shadow);
    // Sign with a dollar.
    p.Rect(11, 3, 10, 5, Hex(0x2a2234));
    p.Rect(12, 4, 8, 3, Hex(0xf4c232));
    p.Rect(15, 4, 2, 3, Hex(0x6a4a20));
    p.Set(14, 5, Hex(0x6a4a20));
    p.Set(17, 5, Hex(0x6a4a20));
    // Door and window.
    p.Rect(6, 17, 6, 10, Hex(0x6a4424));
    p.Rect(7, 18, 4, 9, Hex(0x8c5a30));
    p.Set(10, 22, Hex(0xf4c232));
    p.Rect(16, 15, 10, 7, Hex(0x3a6a9a));
    p.Rect(17, 16, 3, 2, Hex(0xcfe8ff));
    p.Rect(16, 18, 10, 1, Hex(0x2a2234));
    p.Rect(20, 15, 1, 7, Hex(0x2a2234));
    p.Outline(kInk);
    return b;
}

Bitmap Rocket() {
    Bitmap b(24, 48);
    Painter p(b, 8);
    Ramp hull = Ramp::From(Hex(0xe8e8f0));
    Ramp red = Ramp::From(Hex(0xd83c3c));
    auto body = [](int x, int y) {
        if (y < 4 || y >= 38) return false;
        // Half the hull's width at this row. It is 1 at row 4 (two columns, 11 and 12), grows to
        // 5.95 at row 15 (twelve columns) and stays at 6.5 from row 16 on (fourteen columns, 5 to
        // 18).
        float half = y < 16 ? 1.0f + (y - 4) * 0.45f : 6.5f;
        return std::fabs(x + 0.5f - 12.0f) <= half;
    };
    p.ShadeBlob(body, hull);
    // Nose cone and stripes.
    p.Mask([&](int x, int y) { return body(x, y) && y < 12; }, red.base);
    // Lightens the left half of the nose, so it must follow the plain red. All three masks ask
    // body first, which keeps the paint inside the hull's outline when its shape changes.
    p.Mask([&](int x, int y) { return body(x, y) && y < 12 && x < 12; }, red.light);
    p.Mask([&](int x, int y) { return body(x, y) && (y == 24 || y == 25); }, red.base);
    p.Set(11, 5, red.highlight);
    // Porthole.
    p.Disc(12, 18, 3.2f, Hex(0x2a2a3a));
    p.Disc(12, 18, 2.2f, Hex(0x58a8e8));
    p.Set(11, 17, Hex(0xe8f8ff));
    // Fins.
    p.Polygon({{5.5f, 28}, {1, 40}, {1, 44}, {6, 38}}, red.base);
    p.Polygon({{18.5f, 28}, {23, 40}, {23, 44}, {18, 38}}, red.shadow);
    p.Polygon({{10, 38}, {14, 38}, {15, 42}, {9, 42}}, Hex(0x5a5a66));
    // Launch pad.
    p.Rect(2, 42, 20, 6, Hex(0x5c6070));
    // The pad comes after the fins and the nozzle so that it hides their lower ends and the rocket
    // appears to stand in it.
    p.Rect(2, 42, 20, 1, Hex(0x9ca0b0));
    for (int x = 3; x < 22; x += 4) p.Rect(x, 44, 2, 3, Hex(0xf0c030));
    p.Outline(kInk);
    return b;
}

Bitmap Respawn() {
    Bitmap b(16, 16);
    Painter p(b, 9);
    Ramp base = Ramp::From(Hex(0x5c6478));
    p.Rect(0, 12, 16, 4, base.base);
    p.Rect(0, 12, 16, 1, base.highlight);
    p.Rect(0, 15, 16, 1, base.shadow);
    // The glowing ring the clone steps out of.
    p.Ellipse(8, 12, 6.5f, 1.8f, Hex(0x38e0c0));
    p.Ellipse(8, 12, 4.5f, 1.0f, Hex(0xc8fff0));
    // Tints every third diagonal, more strongly towards the pad: the alpha is 52 at row 4 and 108
    // at row 11. Blend lays this over the ring where the two meet instead of replacing it.
    for (int y = 4; y < 12; ++y)
        for (int x = 3; x < 13; ++x)
            if ((x + y) % 3 == 0) p.Blend(x, y, WithAlpha(Hex(0x60ffe0), static_cast<uint8_t>(20 + y * 8)));
    p.Rect(7, 13, 2, 1, Hex(0xffffff));
    return b;
}

Bitmap Teleporter() {
    Bitmap b(16, 24);
    Painter p(b, 10);
    Ramp metal = Ramp::From(Hex(0x6a5c8c));
    Ramp glow = Ramp::From(Hex(0xb060ff));
    p.Rect(1, 20, 14, 4, metal.base);
    p.Rect(1, 20, 14, 1, metal.highlight);
    // An arch with a swirling field inside.
    auto arch = [](int x, int y) {
        float dx = (x + 0.5f - 8.0f) / 7.0f, dy = (y + 0.5f - 12.0f) / 11.0f;
        // This is a squared distance, so the limit of 0.55 stands for about 0.74 of the radius.
        // The opening therefore measures roughly 5.2 by 8.2 pixels from its centre.
        float d = dx * dx + dy * dy;
        return d <= 1.0f && d >= 0.55f && y < 21;
    };
    p.ShadeBlob(arch, metal);
    p.Mask([](int x, int y) {
        // Radii of 5 and 8 let the field fill that opening. Change them along with the arch, or a
        // gap or an overlap appears.
        float dx = (x + 0.5f - 8.0f) / 5.0f, dy = (y + 0.5f - 12.5f) / 8.0f;
        return dx * dx + dy * dy < 1.0f && y < 20;
    }, WithAlpha(glow.light, 170));
    // A spiral of about fifty dots and a little over one and a half turns. The radius grows to
    // about 4.5, narrowed to 0.7 of that sideways, so the dots stay within the field.
    for (float a = 0; a < 10; a += 0.2f) {
        float r = a * 0.45f;
        p.Set(static_cast<int>(8 + std::cos(a) * r * 0.7f), static_cast<int>(13 + std::sin(a) * r), glow.highlight);
    }
    p.Outline(kInk);
    return b;
}

Bitmap Dynamite() {
    Bitmap b(8, 12);
    Painter p(b, 11);
    Ramp red = Ramp::From(Hex(0xd23a2e));
    for (int i = 0; i < 3; ++i) {
        // Three sticks, each two columns wide, fill columns 1 to 6. Columns 0 and 7 stay free for
        // the outline, and the light left half of each stick sets it apart from its neighbour.
        int x = 1 + i * 2;
        p.Rect(x, 4, 2, 7, red.base);
        p.Rect(x, 4, 1, 7, red.light);
    }
    p.Rect(1, 6, 6, 1, Hex(0x3a2a20));
    p.Rect(1, 9, 6, 1, Hex(0x3a2a20));
    p.Line(4, 3, 5, 1, Hex(0x8a7a60));
    p.Set(6, 0, Hex(0xffe070));
    p.Set(5, 0, Hex(0xff9030));
    p.Outline(kInk);
    return b;
}

Bitmap Prospector() {
    Bitmap b(12, 12);
    Painter p(b, 12);
    Ramp shell = Ramp::From(Hex(0xe0b040));
    auto body = [](int x, int y) {
        float dx = (x + 0.5f - 6.0f) / 4.5f, dy = (y + 0.5f - 7.0f) / 3.5f;
        return dx * dx + dy * dy <= 1.0f;
    };
    p.ShadeBlob(body, shell);
    // The dark visor has to come before the two eyes, which are single pixels on its upper row.
    p.Rect(3, 6, 6, 2, Hex(0x202838));
    p.Set(4, 6, Hex(0x60f0ff));
    p.Set(7, 6, Hex(0x60f0ff));
    p.Line(6, 3, 6, 1, Hex(0x505060));
    p.Set(6, 0, Hex(0xff4040));
    // The feet sit on row 10, just below the shell, and leave the last row empty for the outline.
    p.Rect(2, 10, 2, 1, Hex(0x404050));
    p.Rect(8, 10, 2, 1, Hex(0x404050));
    p.Outline(kInk);
    return b;
}
// The bag a dead miner leaves: a canvas sack with its flap, strap and buckle.
Bitmap DroppedBackpack() {
    Bitmap b(12, 12);
    Painter p(b, 15);
    Ramp cloth = Ramp::From(Hex(0x8a6a3c));
    auto sack = [](int x, int y) {
        if (y < 3 || y > 11) return false;
        // Half widths of 3.5 and 4.5 give eight columns (2 to 9) for the top two rows and ten (1
        // to 10) below them.
        const float half = y < 5 ? 3.5f : 4.5f;
        return std::fabs(x + 0.5f - 6.0f) <= half;
    };
    p.ShadeBlob(sack, cloth);
    // The flap covers columns 2 to 9, matching the narrow top of the sack, and its shadow on row 5
    // marks where it ends above the buckle.
    p.Rect(2, 3, 8, 3, cloth.light);
    p.Rect(2, 5, 8, 1, cloth.shadow);
    p.Line(4, 2, 4, 0, Hex(0x5a4028));
    p.Line(7, 2, 7, 0, Hex(0x5a4028));
    p.Line(4, 0, 7, 0, Hex(0x5a4028));
    p.Rect(5, 6, 2, 2, Hex(0xd8b040));
    p.Set(5, 6, Hex(0xf8e080));
    p.Outline(kInk);
    return b;
}
}  // namespace

void ItemArt::Paint(ArtLibrary& art) {
    art.Add("item/ladder", Ladder());
    art.Add("item/support", Support());
    art.Add("item/bridge", Bridge());
    art.Add("item/elevator", ElevatorShaft());
    art.Add("item/elevator_car", ElevatorCar());
    // Shut at #0, open at #3.
    for (int frame = 0; frame < 4; ++frame) {
        // The width goes 6, 4, 2, 0, so frame 3 is an empty picture. Both leaves use the same
        // formula, which keeps them in step at every frame number.
        art.Add("item/elevator_door_left#" + std::to_string(frame), ElevatorDoor(true, 6 - 2 * frame));
        art.Add("item/elevator_door_right#" + std::to_string(frame), ElevatorDoor(false, 6 - 2 * frame));
    }
    // Tall looks stand on the bottom of their cell: the pivot is the cell's centre, 8 pixels up.
    art.Add("item/o2station", Station(Hex(0x8a94a8), Hex(0x3c8cf0), false), Vector2(0.5f, 8.0f / 24.0f));
    // The second pivot value is 8 divided by the picture's height: 8 / 24 here, 8 / 48 for the
    // rocket. If a picture's height changes, its divisor must change too, or it no longer stands
    // on the floor of its cell.
    art.Add("item/fuelstation", Station(Hex(0x8a94a8), Hex(0xf07c2c), true), Vector2(0.5f, 8.0f / 24.0f));
    art.Add("item/store", Store(), Vector2(0.5f, 8.0f / 28.0f));
    art.Add("item/rocket", Rocket(), Vector2(0.5f, 8.0f / 48.0f));
    art.Add("item/respawn", Respawn());
    art.Add("item/teleporter", Teleporter(), Vector2(0.5f, 8.0f / 24.0f));
    art.Add("item/dynamite", Dynamite());
    art.Add("item/prospector", Prospector());
    art.Add("item/dropped_backpack", DroppedBackpack());
    // Effect particles: rock dust and sparks.
    Bitmap dust(4, 4);
    Painter d(dust, 13);
    // Two crossing rectangles leave the corners of the 4 x 4 picture transparent, so the speck
    // looks round.
    d.Rect(1, 0, 2, 4, Hex(0xc8b8a0));
    d.Rect(0, 1, 4, 2, Hex(0xc8b8a0));
    d.Set(1, 1, Hex(0xe8dccc));
    // Moving hands the pixels over, so the Painter on dust must not draw after this line. The same
    // goes for spark below.
    art.Add("fx/dust", std::move(dust));
    Bitmap spark(3, 3);
    Painter k(spark, 14);
    k.Set(1, 0, Hex(0xfff0a0));
    k.Set(0, 1, Hex(0xfff0a0));
    k.Set(2, 1, Hex(0xfff0a0));
    k.Set(1, 2, Hex(0xfff0a0));
    k.Set(1, 1, Color32(255, 255, 255));
    art.Add("fx/spark", std::move(spark));
}

}  // namespace lodestar
