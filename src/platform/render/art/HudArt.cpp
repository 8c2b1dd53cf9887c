/*
 * Draws the interface pictures in code and files them in the ArtLibrary under hud/ and icon/ keys.
 * Small helpers each hand back a finished Bitmap (an outlined 16 x 16 icon, a round button, a
 * framed panel, a shrunken copy), and HudArt::Paint calls them in one long run. Part of its input
 * comes back out of the library: item/ pictures, which ItemArt::Paint adds, and a few hud/
 * pictures that are filed again as icon/. So the item pictures have to be there first, and inside
 * Paint a hud/ key must be added before the icon/ line that reads it.
 */
#include "platform/render/art/HudArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/MinerArt.h"
#include "platform/render/art/OreArt.h"
#include "platform/render/art/Painter.h"

#include <cmath>
#include <string>
#include <vector>

namespace lodestar {

namespace {
const Color32 kInk = Hex(0x16121e);
const Color32 kWhite = Hex(0xf4f2ec);
const Color32 kPale = Hex(0xc8ccd8);

using Pts = std::vector<std::pair<float, float>>;

// Scales a picture down (nearest) until it fits 16 x 16, centred.
Bitmap Fit16(const Bitmap& src) {
    // The divisor is rounded up to a whole number so that the longer side fits: 24 x 48 gives f =
    // 3 and an 8 x 16 result, 16 x 24 gives f = 2 and 8 x 12. The lower bound of 1 keeps a small
    // picture such as 8 x 12 at its own size; nothing is enlarged.
    int f = std::max(1, static_cast<int>(std::ceil(std::max(src.width(), src.height()) / 16.0)));
    Bitmap out(16, 16);
    int w = src.width() / f, h = src.height() / f;
    // Half of the unused space goes on each side, so an 8 x 12 result starts at (4, 2). With an
    // odd remainder the spare pixel falls on the right or at the bottom.
    int ox = (16 - w) / 2, oy = (16 - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reads the middle pixel of each f x f block; with f = 3 those are columns 1, 4, 7 and
            // so on. Nothing is averaged, so colours stay as drawn, but a one-pixel detail
            // survives only where a sample lands on it.
            Color32 c = src.GetPixel(x * f + f / 2, y * f + f / 2);
            if (c.a > 0) out.SetPixel(ox + x, oy + y, c);
        }
    return out;
}

// The outline goes on after the callback has finished, so any hole or cut made by the callback is
// already in place by then. The Painter lives only for this call, so a callback must not hold on
// to it.
Bitmap Icon(const std::function<void(Painter&)>& draw, bool outline = true) {
    Bitmap b(16, 16);
    Painter p(b, 5);
    draw(p);
    if (outline) p.Outline(kInk);
    return b;
}

Bitmap RoundButton(int size, Color32 fill, Color32 rim) {
    Bitmap b(size, size);
    Painter p(b, 1);
    // For size 32 this gives c = 16 and r = 15, a margin of one pixel all round. The fill disc is
    // two pixels smaller in radius, which leaves a two-pixel rim.
    float c = size * 0.5f, r = c - 1.0f;
    p.Disc(c, c, r, rim);
    p.Disc(c, c, r - 2.0f, fill);
    // A highlight arc towards the top-left.
    p.Mask([&](int x, int y) {
        // Distances are taken from pixel centres, hence the 0.5. For size 32 the arc lies between
        // radius 11 and 13, just inside the rim, and the limit of -9 on dx + dy keeps roughly 58
        // degrees to either side of the top-left diagonal.
        float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
        return d < r - 2.0f && d > r - 4.0f && dx + dy < -r * 0.6f;
    }, WithAlpha(kWhite, 90));
    // The same band mirrored to the lower right in ink. Both masks use the 0.6 factor, so change
    // them together to keep the light and dark arcs opposite and equal.
    p.Mask([&](int x, int y) {
        float dx = x + 0.5f - c, dy = y + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
        return d < r - 2.0f && d > r - 4.0f && dx + dy > r * 0.6f;
    }, WithAlpha(kInk, 90));
    return b;
}

Bitmap Panel(int size, int border, Color32 fill, Color32 rim) {
    Bitmap b(size, size);
    Painter p(b, 2);
    // These two overlapping rectangles miss just the four corner pixels, which stay transparent
    // and round the panel off.
    p.Rect(1, 0, size - 2, size, rim);
    p.Rect(0, 1, size, size - 2, rim);
    // The layers go from the outside in, each covering the middle of the one before, so their
    // order matters: two pixels of rim, one of shadow, then the fill from pixel 3 on. A 24-pixel
    // panel keeps an 18 x 18 fill.
    p.Rect(2, 2, size - 4, size - 4, Ramp::From(rim).shadow);
    p.Rect(3, 3, size - 6, size - 6, fill);
    p.Rect(3, 3, size - 6, 1, Mix(fill, kWhite, 0.15f));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {size - 2, 1}, {1, size - 2}, {size - 2, size - 2}})
        p.Set(x, y, Ramp::From(rim).highlight);
    (void)border;
    return b;
}

Bitmap Arrow(bool up) {
    return Icon([up](Painter& p) {
        // The two shapes mirror each other about y = 8: the tips sit at 2 and 14, the bases at 9
        // and 7. The shaft below continues from the base, so moving a base means moving the
        // matching rectangle too.
        Pts tri = up ? Pts{{8, 2}, {14, 9}, {2, 9}} : Pts{{8, 14}, {14, 7}, {2, 7}};
        p.Polygon(tri, kWhite);
        if (up) p.Rect(6, 9, 4, 5, kWhite); else p.Rect(6, 2, 4, 5, kWhite);
    });
}

// Shared by the mine button and the pickaxe items, which differ in the head colour passed in; the
// handle browns are fixed. The handle is drawn first so that the head covers its upper end.
void Pickaxe(Painter& p, Color32 head) {
    Ramp m = Ramp::From(head);
    p.Line(3, 13, 11, 5, Hex(0xa06e3e));
    p.Line(4, 13, 12, 5, Hex(0x7a5030));
    Pts arc = {{5, 3}, {9, 2}, {13, 3}, {15, 7}, {14, 8}, {11, 5}, {8, 4}, {6, 5}};
    p.Polygon(arc, m.base);
    p.Line(6, 3, 12, 3, m.highlight);
}
}  // namespace

void HudArt::Paint(ArtLibrary& art) {
    art.Add("hud/button", RoundButton(32, WithAlpha(Hex(0x1c2030), 170), WithAlpha(Hex(0xb8c0d8), 220)));
    // Same 32-pixel size as the button above, so exchanging one picture for the other does not
    // move the rim.
    art.Add("hud/button_pressed", RoundButton(32, WithAlpha(Hex(0x3a4870), 210), WithAlpha(Hex(0xffffff), 240)));
    art.Add("hud/joystick_base", RoundButton(48, WithAlpha(Hex(0x1c2030), 110), WithAlpha(Hex(0xb8c0d8), 160)));
    art.Add("hud/joystick_knob", RoundButton(24, WithAlpha(Hex(0x8894b8), 220), WithAlpha(Hex(0xf0f4ff), 240)));
    art.Add("hud/panel", Panel(24, 6, WithAlpha(Hex(0x1a1e30), 235), Hex(0x8a94b8)));
    // Panel's frame is three pixels deep on every side, so it lies wholly within the 6-pixel
    // border given here, as it does within the 5-pixel borders of the slots.
    art.SetBorder("hud/panel", 6, 6, 6, 6);
    art.Add("hud/slot", Panel(20, 5, WithAlpha(Hex(0x242a40), 220), Hex(0x5a6488)));
    art.SetBorder("hud/slot", 5, 5, 5, 5);
    art.Add("hud/slot_selected", Panel(20, 5, WithAlpha(Hex(0x3a4470), 230), Hex(0xf4c232)));
    art.SetBorder("hud/slot_selected", 5, 5, 5, 5);
    art.Add("hud/button_wide", Panel(24, 6, WithAlpha(Hex(0x2c3454), 235), Hex(0xb8c0d8)));
    art.SetBorder("hud/button_wide", 6, 6, 6, 6);
    {
        Bitmap frame(16, 8);
        Painter p(frame, 3);
        // Ink in two crossing rectangles, again without the corner pixels, then a 14 x 6 track
        // inside it with a darker top row.
        p.Rect(1, 0, 14, 8, kInk);
        p.Rect(0, 1, 16, 6, kInk);
        p.Rect(1, 1, 14, 6, Hex(0x2a2e40));
        p.Rect(1, 1, 14, 1, Hex(0x1a1e2a));
        art.Add("hud/bar_frame", std::move(frame));
        art.SetBorder("hud/bar_frame", 3, 3, 3, 3);
        // Six rows high, the same as the track inside the frame; if one height changes, the other
        // has to follow.
        Bitmap fill(8, 6);
        Painter f(fill, 3);
        f.Rect(0, 0, 8, 6, Hex(0xd8dce8));
        f.Rect(0, 0, 8, 1, kWhite);
        f.Rect(0, 1, 8, 1, Hex(0xeeeef4));
        f.Rect(0, 5, 8, 1, Hex(0xa0a4b4));
        art.Add("hud/bar_fill", std::move(fill));
    }
    art.Add("hud/toggle_off", Icon([](Painter& p) {
        p.Rect(2, 2, 12, 12, Hex(0x2a2e40));
        p.Rect(3, 3, 10, 10, Hex(0x3c4258));
    }));
    // Repeats the box of hud/toggle_off exactly and adds a tick, so the box stays still when the
    // toggle changes. The light strokes run one row above the darker ones and must come second.
    art.Add("hud/toggle_on", Icon([](Painter& p) {
        p.Rect(2, 2, 12, 12, Hex(0x2a2e40));
        p.Rect(3, 3, 10, 10, Hex(0x3c4258));
        p.Line(4, 8, 7, 11, Hex(0x60e070));
        p.Line(7, 11, 12, 4, Hex(0x60e070));
        p.Line(4, 7, 7, 10, Hex(0x90ff98));
        p.Line(7, 10, 12, 3, Hex(0x90ff98));
    }));

    // Button icons.
    art.Add("hud/jump", Icon([](Painter& p) {
        p.Polygon({{8, 1}, {14, 7}, {10, 7}, {10, 11}, {6, 11}, {6, 7}, {2, 7}}, kWhite);
        p.Rect(3, 13, 10, 2, Hex(0x9ad0ff));
    }));
    art.Add("hud/jetpack", Icon([](Painter& p) {
        p.Rect(3, 2, 4, 9, Hex(0xb8c0d0));
        p.Rect(9, 2, 4, 9, Hex(0xb8c0d0));
        p.Rect(3, 2, 1, 9, kWhite);
        p.Rect(9, 2, 1, 9, kWhite);
        p.Rect(7, 4, 2, 4, Hex(0x7a8294));
        p.Polygon({{3, 11}, {7, 11}, {5, 15}}, Hex(0xffa030));
        p.Polygon({{9, 11}, {13, 11}, {11, 15}}, Hex(0xffa030));
        p.Set(5, 12, Hex(0xfff080));
        p.Set(11, 12, Hex(0xfff080));
    }));
    art.Add("hud/mine", Icon([](Painter& p) { Pickaxe(p, Hex(0xc0c8d4)); }));
    art.Add("hud/map", Icon([](Painter& p) {
        // The sheet's upper and lower edges bend at x = 5 and x = 10, and the two crease lines
        // below run through those same corners.
        p.Polygon({{1, 3}, {5, 1}, {10, 3}, {15, 1}, {15, 13}, {10, 15}, {5, 13}, {1, 15}}, Hex(0xe8d4a0));
        p.Line(5, 1, 5, 13, Hex(0xb89c68));
        p.Line(10, 3, 10, 15, Hex(0xb89c68));
        p.Line(2, 10, 7, 6, Hex(0xd04040));
        p.Line(7, 6, 12, 9, Hex(0xd04040));
        p.Set(12, 9, Hex(0x802020));
    }));
    art.Add("hud/pause", Icon([](Painter& p) {
        p.Rect(4, 3, 3, 10, kWhite);
        p.Rect(9, 3, 3, 10, kWhite);
    }));
    art.Add("hud/shop", Icon([](Painter& p) {
        p.Polygon({{2, 4}, {14, 4}, {12, 11}, {4, 11}}, kWhite);
        p.Line(0, 2, 2, 4, kPale);
        p.Disc(5, 13.5f, 1.5f, kPale);
        p.Disc(11, 13.5f, 1.5f, kPale);
        p.Rect(7, 6, 2, 3, Hex(0x40b050));
    }));
    art.Add("hud/save", Icon([](Painter& p) {
        p.Rect(2, 2, 12, 12, Hex(0x3c6ad0));
        p.Rect(5, 2, 6, 4, kPale);
        p.Rect(9, 3, 1, 2, Hex(0x3c6ad0));
        p.Rect(4, 9, 8, 5, kWhite);
        p.Line(5, 11, 10, 11, kPale);
    }));
    // The rocket is drawn at 24 x 48, so Fit16 takes every third pixel and centres an 8 x 16
    // picture. It skips Icon, so no new outline is added at the small size.
    art.Add("hud/launch", Fit16(*art.Get("item/rocket")));
    art.Add("hud/open", Icon([](Painter& p) {
        p.Rect(2, 6, 12, 8, Hex(0xb07840));
        p.Polygon({{1, 6}, {15, 6}, {12, 2}, {4, 2}}, Hex(0xd09858));
        p.Rect(7, 7, 2, 3, Hex(0xf4c232));
    }));
    art.Add("hud/teleport", Fit16(*art.Get("item/teleporter")));
    art.Add("hud/elevator_up", Arrow(true));
    art.Add("hud/elevator_down", Arrow(false));
    art.Add("hud/laser", Icon([](Painter& p) {
        p.Rect(2, 6, 9, 4, Hex(0x8890a4));
        p.Rect(2, 6, 9, 1, kWhite);
        p.Rect(4, 10, 3, 4, Hex(0x5a6070));
        p.Rect(11, 7, 4, 2, Hex(0xff4060));
        p.Set(15, 7, Hex(0xffc0d0));
    }));
    art.Add("hud/inventory", Icon([](Painter& p) {
        p.Rect(2, 5, 12, 9, Hex(0x9a6a3c));
        p.Rect(5, 2, 6, 3, Hex(0x7a5030));
        // A fully transparent rectangle over the middle of the handle, which leaves a one-pixel
        // loop. This relies on Rect replacing pixels rather than blending them, and it has to
        // follow the handle; hud/backpack does the same.
        p.Rect(6, 3, 4, 2, Color32(0, 0, 0, 0));
        p.Rect(2, 8, 12, 1, Hex(0x6a4428));
        p.Rect(7, 8, 2, 2, Hex(0xf4c232));
    }));
    // Gauge icons.
    art.Add("hud/gauge_o2", Icon([](Painter& p) {
        p.Disc(8, 8, 6.5f, Hex(0x48a8f0));
        p.Disc(8, 8, 5.0f, Hex(0x7cc8ff));
        p.Set(5, 5, kWhite);
        p.Set(6, 4, kWhite);
        // Spells O2 in pixels: a 3 x 3 block with its centre repainted makes the O, and the three
        // small rectangles after it make the 2. The centre uses the inner disc's blue, so the two
        // colours must stay equal.
        p.Rect(5, 7, 3, 3, Hex(0x1c3a6a));
        p.Rect(6, 8, 1, 1, Hex(0x7cc8ff));
        p.Rect(9, 9, 2, 1, Hex(0x1c3a6a));
        p.Rect(10, 8, 1, 1, Hex(0x1c3a6a));
        p.Rect(9, 10, 2, 1, Hex(0x1c3a6a));
    }));
    art.Add("hud/gauge_fuel", Icon([](Painter& p) {
        p.Rect(3, 4, 10, 11, Hex(0xe0542c));
        p.Rect(3, 4, 2, 11, Hex(0xf48058));
        p.Rect(9, 1, 4, 3, Hex(0xa0a4b0));
        p.Line(5, 7, 10, 12, Hex(0xa02c18));
        p.Line(10, 7, 5, 12, Hex(0xa02c18));
    }));
    art.Add("hud/backpack", Icon([](Painter& p) {
        p.Rect(3, 4, 10, 11, Hex(0x7a9a48));
        p.Rect(3, 4, 2, 11, Hex(0x9aba60));
        p.Rect(5, 1, 6, 3, Hex(0x5a7a34));
        p.Rect(6, 2, 4, 2, Color32(0, 0, 0, 0));
        p.Rect(5, 8, 6, 4, Hex(0x5a7a34));
        p.Rect(7, 9, 2, 1, Hex(0xf4c232));
    }));
    art.Add("hud/cash", Icon([](Painter& p) {
        p.Disc(8, 8, 6.5f, Hex(0xf4c232));
        p.Disc(8, 8, 5.0f, Hex(0xffdc60));
        p.Rect(7, 3, 2, 10, Hex(0x9a6a10));
        // Two short bars, shifted one pixel against each other across the upright, suggest the S
        // of a dollar sign.
        p.Rect(5, 5, 5, 2, Hex(0x9a6a10));
        p.Rect(6, 9, 5, 2, Hex(0x9a6a10));
        p.Set(5, 4, kWhite);
    }));

    // Inventory icons, one per item row, named after the item's key.
    auto fromItem = [&](const std::string& key) { return Fit16(*art.Get(key)); };
    auto head = [](const std::string& skin) {
        // The frame comes straight from MinerArt, not from the library, so these icons do not
        // depend on the miner's pictures having been filed. The 12-pixel-wide cut is placed at x =
        // 2, leaving two free columns on either side.
        Bitmap frame = MinerArt::Frame(skin, "idle0");
        Bitmap out(16, 16);
        out.Blit(frame, MinerArt::kBodyX, MinerArt::kBodyY, 12, 12, 2, 3);
        return out;
    };
    art.Add("icon/ladder", fromItem("item/ladder"));
    art.Add("icon/support", fromItem("item/support"));
    art.Add("icon/bridge", fromItem("item/bridge"));
    art.Add("icon/elevator", fromItem("item/elevator_car"));
    art.Add("icon/explosive_tip", Icon([](Painter& p) {
        Pickaxe(p, Hex(0xd84a3a));
        p.Disc(13, 4, 2.5f, Hex(0xffa030));
        p.Set(13, 3, Hex(0xfff080));
    }));
    art.Add("icon/prospector_bot", fromItem("item/prospector"));
    art.Add("icon/dynamite", fromItem("item/dynamite"));
    art.Add("icon/teleporter", fromItem("item/teleporter"));
    art.Add("icon/parachute", Icon([](Painter& p) {
        p.Mask([](int x, int y) {
            float dx = (x + 0.5f - 8.0f) / 7.0f, dy = (y + 0.5f - 7.0f) / 6.0f;
            return dx * dx + dy * dy <= 1.0f && y < 7;
        }, Hex(0xe84a8a));
        // The stripes ignore the canopy's shape and run across the full width in bands of three:
        // columns 0-2, 6-8 and 12-14 turn pale. The Cut that follows trims them back.
        p.Mask([](int x, int y) { return y < 7 && y > 0 && (x / 3) % 2 == 0; }, Hex(0xf4f0e8));
        // Keeps the pixels for which the test is true: the rows from 7 down, and above them the
        // canopy's ellipse. On row 1 the ellipse spans columns 5 to 10, so the pale band at 6-8
        // stays and the outer ones go.
        p.Cut([](int x, int y) {
            if (y >= 7) return true;
            float dx = (x + 0.5f - 8.0f) / 7.0f, dy = (y + 0.5f - 7.0f) / 6.0f;
            return dx * dx + dy * dy <= 1.0f;
        });
        p.Line(1, 7, 7, 13, kPale);
        p.Line(15, 7, 9, 13, kPale);
        p.Rect(7, 12, 2, 3, Hex(0x6a4228));
    }));
    art.Add("icon/helmet_spike", Icon([](Painter& p) {
        p.Ellipse(8, 11, 6, 4, Hex(0xf2c230));
        p.Rect(1, 11, 14, 2, Hex(0xc89a20));
        // Drops rows 13 and below, so the ellipse becomes a dome resting on its brim. The spike is
        // added afterwards.
        p.Cut([](int, int y) { return y < 13; });
        p.Polygon({{6, 8}, {10, 8}, {8, 1}}, Hex(0xc0c8d4));
        p.Line(8, 2, 8, 7, kWhite);
    }));
    art.Add("icon/o2_refill", Icon([](Painter& p) {
        // The same blue as the tank of item/o2station; icon/fuel_refill likewise shares its orange
        // with item/fuelstation.
        p.Rect(5, 3, 6, 11, Hex(0x3c8cf0));
        p.Rect(5, 3, 2, 11, Hex(0x7cb8ff));
        p.Rect(6, 1, 4, 2, Hex(0xa0a4b0));
        p.Rect(6, 7, 4, 3, kWhite);
    }));
    art.Add("icon/fuel_refill", Icon([](Painter& p) {
        p.Rect(4, 3, 8, 11, Hex(0xf07c2c));
        p.Rect(4, 3, 2, 11, Hex(0xffa060));
        p.Rect(9, 1, 3, 2, Hex(0xa0a4b0));
        p.Line(6, 6, 10, 11, Hex(0xa04010));
    }));
    art.Add("icon/o2_station", fromItem("item/o2station"));
    art.Add("icon/fuel_station", fromItem("item/fuelstation"));
    art.Add("icon/store", fromItem("item/store"));
    art.Add("icon/energy_drink", Icon([](Painter& p) {
        p.Rect(5, 2, 6, 13, Hex(0x40c050));
        p.Rect(5, 2, 2, 13, Hex(0x80f080));
        p.Rect(5, 2, 6, 1, kPale);
        p.Polygon({{9, 5}, {7, 9}, {9, 9}, {7, 13}, {10, 8}, {8, 8}}, Hex(0xfff040));
    }));
    art.Add("icon/saw", Icon([](Painter& p) {
        p.Disc(8, 8, 6.0f, Hex(0xc0c8d4));
        for (int i = 0; i < 8; ++i) {
            // 0.785 is about a quarter of pi, so eight steps make one full turn. Truncation puts
            // tooth 0 at (15, 8) and tooth 1 at (12, 12), just outside the disc of radius 6.
            float a = i * 0.785f;
            p.Set(static_cast<int>(8 + std::cos(a) * 7), static_cast<int>(8 + std::sin(a) * 7), Hex(0xe8ecf4));
        }
        p.Disc(8, 8, 2.0f, Hex(0x5a6272));
    }));
    art.Add("icon/running_shoes", Icon([](Painter& p) {
        p.Polygon({{2, 8}, {8, 8}, {14, 11}, {14, 14}, {2, 14}}, Hex(0xe84040));
        p.Rect(2, 13, 13, 1, kWhite);
        p.Line(5, 9, 9, 9, kWhite);
        p.Line(0, 4, 4, 4, kPale);
        p.Line(1, 6, 4, 6, kPale);
    }));
    // Reuses the button picture under the item's key, which is spelled with an underscore here and
    // without one under hud/.
    art.Add("icon/jet_pack", *art.Get("hud/jetpack"));
    art.Add("icon/stone_pickaxe", Icon([](Painter& p) { Pickaxe(p, Hex(0x8c8478)); }));
    art.Add("icon/zirconia_pickaxe", Icon([](Painter& p) { Pickaxe(p, Hex(0x70e0f0)); }));
    art.Add("icon/artifact_radar", Icon([](Painter& p) {
        p.Ellipse(7, 7, 6, 3, Hex(0xc0c8d4));
        p.Line(7, 7, 12, 2, Hex(0x5a6272));
        p.Set(12, 2, Hex(0xff4040));
        p.Rect(6, 10, 3, 4, Hex(0x7a8294));
        p.Rect(3, 14, 9, 1, Hex(0x5a6272));
    }));
    art.Add("icon/floppy_disk", *art.Get("hud/save"));
    art.Add("icon/jump", *art.Get("hud/jump"));
    art.Add("icon/double_jump", Icon([](Painter& p) {
        p.Polygon({{8, 0}, {13, 5}, {3, 5}}, kWhite);
        p.Polygon({{8, 6}, {13, 11}, {3, 11}}, kWhite);
        p.Rect(6, 11, 4, 3, kWhite);
    }));
    art.Add("icon/mining_laser", *art.Get("hud/laser"));
    art.Add("icon/mining_laser_charge", Icon([](Painter& p) {
        p.Rect(1, 7, 9, 4, Hex(0x8890a4));
        p.Rect(3, 11, 3, 3, Hex(0x5a6070));
        p.Polygon({{12, 1}, {9, 7}, {12, 7}, {10, 13}, {15, 5}, {12, 5}}, Hex(0xfff040));
    }));
    art.Add("icon/credit_doubler", Icon([](Painter& p) {
        p.Disc(6, 8, 5.0f, Hex(0xf4c232));
        p.Disc(10, 8, 5.0f, Hex(0xffdc60));
        // Five strokes form a figure 2, three columns wide and seven rows high, centred on the
        // front coin at x = 10.
        p.Rect(9, 5, 3, 1, Hex(0x9a6a10));
        p.Rect(11, 6, 1, 2, Hex(0x9a6a10));
        p.Rect(9, 8, 3, 1, Hex(0x9a6a10));
        p.Rect(9, 9, 1, 2, Hex(0x9a6a10));
        p.Rect(9, 11, 3, 1, Hex(0x9a6a10));
    }));
    art.Add("icon/god_mode", Icon([](Painter& p) {
        p.Polygon({{8, 2}, {14, 4}, {13, 10}, {8, 15}, {3, 10}, {2, 4}}, Hex(0x5a7ae0));
        p.Polygon({{8, 4}, {12, 5}, {11, 9}, {8, 12}}, Hex(0x8aa8ff));
        p.Ellipse(8, 1.5f, 4, 1.2f, Hex(0xfff080));
    }));
    art.Add("icon/infinite_fuel", Icon([](Painter& p) {
        p.Rect(4, 1, 8, 7, Hex(0xf07c2c));
        p.Rect(9, 0, 3, 1, Hex(0xa0a4b0));
        // Two rings touching at x = 8 make a lying eight. As with the bag handle, the transparent
        // ellipses must overwrite what is below them to open the holes.
        p.Ellipse(5, 12, 3, 2.5f, kWhite);
        p.Ellipse(11, 12, 3, 2.5f, kWhite);
        p.Ellipse(5, 12, 1.5f, 1.2f, Color32(0, 0, 0, 0));
        p.Ellipse(11, 12, 1.5f, 1.2f, Color32(0, 0, 0, 0));
    }));
    art.Add("icon/robot_skin", head("robot"));
    art.Add("icon/pirate_skin", head("pirate"));
    art.Add("icon/ninja_skin", head("ninja"));
    art.Add("icon/zombie_skin", head("zombie"));
    art.Add("icon/alien_skin", head("alien"));
    art.Add("icon/infinite_credits", Icon([](Painter& p) {
        // Stacks the coins from the bottom up, at y = 12, 9 and 6, so each one overlaps the coin
        // beneath it.
        for (int i = 0; i < 3; ++i) {
            p.Ellipse(8, 12.0f - i * 3.0f, 6, 2, Hex(0xf4c232));
            p.Rect(2, 12 - i * 3, 12, 1, Hex(0xc89a20));
        }
        p.Ellipse(5, 3, 2.5f, 2, kWhite);
        p.Ellipse(11, 3, 2.5f, 2, kWhite);
        p.Set(5, 3, Color32(0, 0, 0, 0));
        p.Set(11, 3, Color32(0, 0, 0, 0));
    }));
    // The shop's gear tracks that no item stands for.
    art.Add("icon/flashlight", Icon([](Painter& p) {
        p.Polygon({{9, 3}, {15, 1}, {15, 15}, {9, 13}}, WithAlpha(Hex(0xfff4a0), 150));
        p.Rect(2, 6, 6, 4, Hex(0x5a6272));
        p.Rect(2, 6, 6, 1, Hex(0x8890a4));
        p.Rect(8, 5, 2, 6, Hex(0xc0c8d4));
    }));
    art.Add("icon/strength", Icon([](Painter& p) {
        p.Rect(3, 6, 10, 6, Hex(0xe0a070));
        p.Rect(3, 6, 10, 1, Hex(0xf4c49a));
        // The fingers reach down to row 6 and cover the highlight there, so it shows only in the
        // gaps between them.
        for (int x : {3, 6, 9}) p.Rect(x, 4, 2, 3, Hex(0xe0a070));
        p.Rect(11, 3, 3, 5, Hex(0xe0a070));
        p.Rect(4, 12, 8, 3, Hex(0x3c6ad0));
    }));
    art.Add("icon/precision", Icon([](Painter& p) {
        p.Disc(8, 8, 6.5f, Hex(0xe04848));
        p.Disc(8, 8, 4.5f, kWhite);
        p.Disc(8, 8, 2.5f, Hex(0xe04848));
        p.Rect(7, 0, 2, 4, Hex(0x2a2e3a));
        p.Rect(7, 12, 2, 4, Hex(0x2a2e3a));
        p.Rect(0, 7, 4, 2, Hex(0x2a2e3a));
        p.Rect(12, 7, 4, 2, Hex(0x2a2e3a));
    }));
    // Ore icons for lists and the backpack: the loose finds.
    for (const std::string& kind : ArtLibrary::OreKinds()) art.Add("icon/ore_" + kind, OreArt::Loose(kind, 16));
}

}  // namespace lodestar
