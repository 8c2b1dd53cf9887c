#include "platform/render/art/MinerArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <map>
#include <vector>

namespace lodestar {

namespace {
constexpr int kW = 24, kH = 20, kOx = 6, kOy = 4;

struct Skin {
    Color32 helmet, lamp, skin, eye, shirt, pants, boots;
    bool helmetOn = true;
};

const std::map<std::string, Skin>& Skins() {
    static const std::map<std::string, Skin> skins = {
        {"default", {Hex(0xf2c230), Hex(0xfff6b0), Hex(0xf0b888), Hex(0x2a1c1c), Hex(0xd84a3a), Hex(0x3a5ab8), Hex(0x6a4228)}},
        {"defaultfemale", {Hex(0xf2c230), Hex(0xfff6b0), Hex(0xf4c09a), Hex(0x2a1c1c), Hex(0x30a8a0), Hex(0x7a4ab8), Hex(0x6a4228)}},
        {"robot", {Hex(0xa8b2c4), Hex(0xff5050), Hex(0x8c96a8), Hex(0x50f0ff), Hex(0x7c8698), Hex(0x566072), Hex(0x3c4454)}},
        {"pirate", {Hex(0xc83030), Hex(0xf4f0e8), Hex(0xd8a070), Hex(0x1c1414), Hex(0xf0ece4), Hex(0x6a4a30), Hex(0x2c2020)}},
        {"ninja", {Hex(0x2a2a3e), Hex(0xd83030), Hex(0xe8b088), Hex(0x141418), Hex(0x2a2a3e), Hex(0x23233a), Hex(0x18181e)}},
        {"zombie", {Hex(0xa89840), Hex(0xb0a878), Hex(0x8cb070), Hex(0xd02828), Hex(0x7a6a58), Hex(0x4a5a78), Hex(0x4a3a2a)}},
        {"alien", {Hex(0x70d060), Hex(0xe060ff), Hex(0x70d060), Hex(0x101018), Hex(0xb0b8d8), Hex(0x7050b0), Hex(0x40386a)}, },
    };
    return skins;
}

// Head and torso, facing right, before the outline: H helmet, h helmet shade, L lamp, S skin,
// s skin shade, E eye, C shirt, c shirt shade, P trousers.
const char* kTop[12] = {
    "...HHHH....",
    "..HHHHHHL..",
    ".hHHHHHHLL.",
    "hhhhhhhhhhh",
    ".SSSSSSSS..",
    ".SSSSSSES..",
    ".sSSSSSSS..",
    "..ssssss...",
    ".CCCCCCCC..",
    ".cCCPPCCc..",
    ".cPPPPPPc..",
    ".PPPPPPPP..",
};

Color32 Shade(Color32 c) { return Ramp::From(c).shadow; }
Color32 Light(Color32 c) { return Ramp::From(c).light; }

struct Pose {
    int backLegX = 0, backLegLift = 0, frontLegX = 0, frontLegLift = 0;
    int bob = 0;
    // Hand of the front arm, in body pixels; the pickaxe's head end, or none.
    int handX = 8, handY = 10;
    bool pickaxe = true;
    int pickX = 2, pickY = 4;
    bool climb = false;
    bool blink = false;
    // The other hand, while climbing.
    int otherX = 0, otherY = 0;
};

Pose PoseOf(const std::string& frame) {
    Pose p;
    // Standing and walking, the pickaxe is held upright in front.
    p.handX = 8;
    p.handY = 10;
    p.pickX = 11;
    p.pickY = 4;
    if (frame == "idle1") { p.bob = 1; p.blink = true; }
    if (frame == "walk0") { p.backLegX = -1; p.frontLegX = 1; }
    if (frame == "walk1") { p.backLegX = 0; p.frontLegX = 0; p.frontLegLift = 1; p.bob = -1; }
    if (frame == "walk2") { p.backLegX = 1; p.frontLegX = -1; }
    if (frame == "walk3") { p.backLegLift = 1; p.bob = -1; }
    // Climbing, seen from behind: one hand reaches up while the other holds lower.
    if (frame == "climb0") { p.climb = true; p.pickaxe = false; p.handX = 9; p.handY = 2; p.otherX = 0; p.otherY = 6; p.backLegLift = 1; }
    if (frame == "climb1") { p.climb = true; p.pickaxe = false; p.handX = 9; p.handY = 6; p.otherX = 0; p.otherY = 2; p.frontLegLift = 1; }
    if (frame == "swing0") { p.handX = 7; p.handY = 3; p.pickX = 1; p.pickY = -3; }
    if (frame == "swing1") { p.handX = 11; p.handY = 8; p.pickX = 16; p.pickY = 7; }
    if (frame == "swing2") { p.handX = 11; p.handY = 11; p.pickX = 15; p.pickY = 15; }
    return p;
}

void DrawPickaxe(Painter& p, int hx, int hy, int tx, int ty) {
    Color32 wood = Hex(0x9a6a3c), metal = Hex(0xb8c0cc), dark = Hex(0x5a6272);
    p.Line(kOx + hx, kOy + hy, kOx + tx, kOy + ty, wood);
    // The head lies across the handle's end.
    int dx = tx - hx, dy = ty - hy;
    int px = dy > 0 ? 1 : (dy < 0 ? -1 : 0), py = dx > 0 ? -1 : (dx < 0 ? 1 : 0);
    if (px == 0 && py == 0) py = 1;
    for (int k = -2; k <= 2; ++k) {
        int x = kOx + tx + px * k, y = kOy + ty + py * k;
        p.Set(x, y, k < 0 ? metal : dark);
    }
    p.Set(kOx + tx - px * 3 + (dx > 0 ? 1 : -1) * (px == 0 ? 1 : 0), kOy + ty - py * 3 + (dy > 0 ? 1 : 0), metal);
}
}  // namespace

Bitmap MinerArt::Frame(const std::string& skinName, const std::string& frame) {
    auto it = Skins().find(skinName);
    const Skin& s = it != Skins().end() ? it->second : Skins().at("default");
    Pose pose = PoseOf(frame);
    Bitmap b(kW, kH);
    Painter p(b, 21);
    int oy = kOy + pose.bob;
    // Raised over the head, the pickaxe is behind the miner.
    if (pose.pickaxe && frame == "swing0") DrawPickaxe(p, pose.handX, pose.handY + pose.bob, pose.pickX, pose.pickY + pose.bob);
    // Legs: back leg darker, front leg lit.
    auto leg = [&](int x, int lift, bool front) {
        Color32 pants = front ? s.pants : Shade(s.pants);
        p.Rect(kOx + x, oy + 12 - lift, 3, 2, pants);
        p.Rect(kOx + x, oy + 14 - lift, 3 + (front ? 1 : 0), 1, front ? s.boots : Shade(s.boots));
        p.Rect(kOx + x, oy + 15 - lift, 3 + (front ? 1 : 0), 1, Shade(s.boots));
    };
    leg(2 + pose.backLegX, pose.backLegLift, false);
    leg(5 + pose.frontLegX, pose.frontLegLift, true);
    // Head and torso.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 11; ++x) {
            char c = kTop[y][x];
            Color32 col;
            switch (c) {
                case 'H': col = s.helmet; break;
                case 'h': col = Shade(s.helmet); break;
                case 'L': col = s.lamp; break;
                case 'S': col = s.skin; break;
                case 's': col = Shade(s.skin); break;
                case 'E': col = pose.blink ? Shade(s.skin) : s.eye; break;
                case 'C': col = s.shirt; break;
                case 'c': col = Shade(s.shirt); break;
                case 'P': col = s.pants; break;
                default: continue;
            }
            if (pose.climb && (c == 'E' || c == 'L')) col = c == 'E' ? Shade(s.skin) : Shade(s.helmet);
            p.Set(kOx + x, oy + y, col);
        }
    }
    // Helmet shine.
    p.Set(kOx + 4, oy + 1, Light(s.helmet));
    p.Set(kOx + 3, oy + 2, Light(s.helmet));
    // Skin extras, drawn over the base body.
    if (skinName == "defaultfemale") {
        p.Rect(kOx - 1, oy + 4, 2, 4, Hex(0x8a4a24));
        p.Set(kOx - 2, oy + 6, Hex(0x8a4a24));
        p.Set(kOx + 6, oy + 4, Hex(0x2a1c1c));
    } else if (skinName == "robot") {
        p.Line(kOx + 4, oy - 1, kOx + 4, oy - 3, Hex(0x5a6272));
        p.Set(kOx + 4, oy - 4, Hex(0xff5050));
        p.Rect(kOx + 2, oy + 5, 8, 1, Hex(0x203040));
        if (!pose.climb) p.Rect(kOx + 6, oy + 5, 3, 1, s.eye);
        p.Set(kOx + 3, oy + 10, Hex(0x50f0ff));
    } else if (skinName == "pirate") {
        for (int x = 0; x < 11; x += 2) p.Set(kOx + x, oy + 2, Color32(255, 255, 255));
        p.Set(kOx + -1, oy + 4, s.helmet);
        p.Set(kOx + -1, oy + 5, s.helmet);
        if (!pose.climb) {
            p.Rect(kOx + 6, oy + 5, 3, 1, Hex(0x141010));
            p.Line(kOx + 5, oy + 4, kOx + 9, oy + 4, Hex(0x141010));
        }
        for (int x = 1; x < 9; ++x) p.Set(kOx + x, oy + 9, Hex(0xc83030));
        p.Rect(kOx + 2, oy + 7, 5, 1, Hex(0x3a2418));
    } else if (skinName == "ninja") {
        p.Rect(kOx + 0, oy + 2, 11, 1, s.lamp);
        p.Set(kOx - 1, oy + 3, s.lamp);
        p.Set(kOx - 2, oy + 4, s.lamp);
        p.Rect(kOx + 1, oy + 4, 8, 4, s.helmet);
        if (!pose.climb) p.Rect(kOx + 5, oy + 5, 4, 1, s.skin);
        if (!pose.climb) p.Set(kOx + 7, oy + 5, s.eye);
    } else if (skinName == "zombie") {
        p.Set(kOx + 2, oy + 9, Shade(s.skin));
        p.Set(kOx + 7, oy + 10, Shade(s.skin));
        p.Set(kOx + 3, oy + 6, Hex(0x5a7a48));
        p.Set(kOx + 8, oy + 0, Color32(0, 0, 0, 0));
        p.Set(kOx + 9, oy + 1, Shade(s.helmet));
    } else if (skinName == "alien") {
        // No helmet: a big bare head with antennae.
        p.Rect(kOx + 0, oy + 0, 11, 4, Color32(0, 0, 0, 0));
        p.Ellipse(kOx + 5.0f, oy + 4.0f, 5.0f, 3.6f, s.skin);
        p.Set(kOx + 3, oy + 1, Light(s.skin));
        p.Line(kOx + 3, oy + 0, kOx + 2, oy - 2, Shade(s.skin));
        p.Line(kOx + 7, oy + 0, kOx + 8, oy - 2, Shade(s.skin));
        p.Set(kOx + 2, oy - 3, s.lamp);
        p.Set(kOx + 8, oy - 3, s.lamp);
        if (!pose.climb) p.Rect(kOx + 6, oy + 4, 3, 2, s.eye);
    }
    // The arms and hands.
    Color32 sleeve = s.shirt;
    if (pose.climb) {
        p.Line(kOx + 2, oy + 9, kOx + pose.otherX + 1, oy + pose.otherY + 1, Shade(sleeve));
        p.Line(kOx + 1, oy + 9, kOx + pose.otherX, oy + pose.otherY + 1, Shade(sleeve));
        p.Rect(kOx + pose.otherX, oy + pose.otherY, 2, 2, Shade(s.skin));
        p.Line(kOx + 7, oy + 9, kOx + pose.handX, oy + pose.handY + 1, sleeve);
        p.Line(kOx + 8, oy + 9, kOx + pose.handX + 1, oy + pose.handY + 1, sleeve);
    } else {
        p.Line(kOx + 6, oy + 9, kOx + pose.handX, oy + pose.handY, sleeve);
    }
    p.Rect(kOx + pose.handX, oy + pose.handY, 2, 2, s.skin);
    if (pose.pickaxe && frame != "swing0") DrawPickaxe(p, pose.handX, pose.handY + pose.bob, pose.pickX, pose.pickY + pose.bob);
    p.Outline(Hex(0x16121e));
    return b;
}

void MinerArt::Paint(ArtLibrary& art) {
    for (const std::string& skin : ArtLibrary::Skins())
        for (const std::string& frame : ArtLibrary::MinerFrames())
            art.Add("miner/" + skin + "/" + frame, Frame(skin, frame), Vector2(0.5f, 0.0f));
}

}  // namespace lodestar
