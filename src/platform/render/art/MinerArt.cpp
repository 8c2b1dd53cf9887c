#include "platform/render/art/MinerArt.h"

#include "platform/render/art/ArtLibrary.h"
#include "platform/render/art/Painter.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lodestar {

namespace {
constexpr int kW = MinerArt::kWidth, kH = MinerArt::kHeight, kOx = MinerArt::kBodyX, kOy = MinerArt::kBodyY;
// The soles stand on this row; the rows below are for swings and flames that reach under the feet.
constexpr int kSoleRow = kOy + 15;

const Color32 kInk = Hex(0x16121e);
const Color32 kClear(0, 0, 0, 0);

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
const char* kSide[12] = {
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
// The same seen from the front.
const char* kFront[12] = {
    "...HHHHH...",
    "..HHHLHHH..",
    ".hHHLLLHHh.",
    "hhhhhhhhhhh",
    ".SSSSSSSSS.",
    ".SSESSSESS.",
    ".sSSSSSSSs.",
    "..sssssss..",
    ".CCCCCCCCC.",
    ".cCCCCCCCc.",
    ".cPPPPPPPc.",
    ".PPPPPPPPP.",
};

// And from behind: the back of the head under the helmet's rim.
const char* kBack[12] = {
    "...HHHHH...",
    "..HHHHHHH..",
    ".hHHHHHHHh.",
    "hhhhhhhhhhh",
    ".sSSSSSSSs.",
    ".sSSSSSSSs.",
    ".sSSSSSSSs.",
    "..sssssss..",
    ".CCCCCCCCC.",
    ".cCCcCcCCc.",
    ".cPPPPPPPc.",
    ".PPPPPPPPP.",
};

Color32 Shade(Color32 c) { return Ramp::From(c).shadow; }
Color32 Light(Color32 c) { return Ramp::From(c).light; }

enum class View { Side, Back, Front };

// A bent leg, in body pixels: the hip's column, the knee, and the sole's left end and row.
struct Leg {
    int hipX, kneeX, kneeY, footX, footY;
};

// Everything that makes one picture, in body pixels (x from the helmet's left edge, y from its top,
// the soles on row 15).
struct Pose {
    View view = View::Side;
    // Head and torso raised (-) or lowered (+), and leant forward (+) or back (-).
    int bob = 0, bodyX = 0;
    // The standing frames' straight legs: column and lift of each.
    int backLegX = 0, backLegLift = 0, frontLegX = 0, frontLegLift = 0;
    // Bent legs, where set, replace them.
    std::optional<Leg> backLeg, frontLeg;
    // The front hand (the climbing hand seen from behind), and the pickaxe's head.
    int handX = 8, handY = 10;
    bool pickaxe = true, pickBehind = false;
    int pickX = 11, pickY = 4;
    // The other hand: always drawn from behind and from the front, side-on only with backArm.
    bool backArm = false;
    int otherX = 0, otherY = 0;
    bool blink = false, eyesShut = false;
    // A laser in the front hand pointing (laserX, laserY).
    bool laser = false;
    int laserX = 1, laserY = 0;
    // Extras: the jetpack and its flame (1 or 2, its flicker), the parachute, dazed stars (their
    // phase), dust at the feet.
    bool pack = false, canopy = false, dust = false;
    int flame = 0, stars = 0;
    // No arms at all (the ragdoll's torso).
    bool arms = true;
    // Quarter turns clockwise about the body's middle; lying flat on the floor; mirrored.
    int turns = 0;
    bool lying = false, mirrored = false;
};

Pose SideArms(Pose p, int hx, int hy, int ox, int oy) {
    p.handX = hx;
    p.handY = hy;
    p.backArm = true;
    p.otherX = ox;
    p.otherY = oy;
    return p;
}

Pose Pick(Pose p, int px, int py) {
    p.pickaxe = true;
    p.pickX = px;
    p.pickY = py;
    return p;
}

Pose NoPick(Pose p) {
    p.pickaxe = false;
    return p;
}

Pose Legs(Pose p, Leg back, Leg front) {
    p.backLeg = back;
    p.frontLeg = front;
    return p;
}

Pose Climber(int hx, int hy, int ox, int oy, int backLift, int frontLift) {
    Pose p;
    p.view = View::Back;
    p.pickaxe = false;
    p.handX = hx;
    p.handY = hy;
    p.otherX = ox;
    p.otherY = oy;
    p.backLegLift = backLift;
    p.frontLegLift = frontLift;
    return p;
}

const std::map<std::string, Pose>& Poses() {
    static const std::map<std::string, Pose> poses = [] {
        std::map<std::string, Pose> m;
        // The first frames: standing, walking, climbing, swinging forward.
        {
            Pose p;
            m["idle0"] = p;
            p.bob = 1;
            p.blink = true;
            m["idle1"] = p;
        }
        {
            Pose p;
            p.backLegX = -1;
            p.frontLegX = 1;
            m["walk0"] = p;
            p = {};
            p.frontLegLift = 1;
            p.bob = -1;
            m["walk1"] = p;
            p = {};
            p.backLegX = 1;
            p.frontLegX = -1;
            m["walk2"] = p;
            p = {};
            p.backLegLift = 1;
            p.bob = -1;
            m["walk3"] = p;
        }
        m["climb0"] = Climber(9, 2, 0, 6, 1, 0);
        m["climb1"] = Climber(9, 6, 0, 2, 0, 1);
        {
            Pose p;
            p.handX = 7;
            p.handY = 3;
            p.pickX = 1;
            p.pickY = -3;
            p.pickBehind = true;
            m["swing0"] = p;
            p = {};
            p.handX = 11;
            p.handY = 8;
            p.pickX = 16;
            p.pickY = 7;
            m["swing1"] = p;
            p.handY = 11;
            p.pickX = 15;
            p.pickY = 15;
            m["swing2"] = p;
        }

        // Turning: seen from the front and from behind.
        {
            Pose p;
            p.view = View::Front;
            p.pickaxe = false;
            p.handX = 10;
            p.handY = 10;
            p.otherX = -1;
            p.otherY = 10;
            m["front"] = p;
            m["back"] = Climber(10, 10, -1, 10, 0, 0);
        }

        // Running: leant forward, long strides, the free arm swinging.
        {
            Pose p;
            p.bodyX = 1;
            m["run0"] = Pick(SideArms(Legs(p, {3, 1, 13, -1, 14}, {6, 8, 13, 8, 15}), 9, 9, 2, 11), 12, 3);
            p.bob = -1;
            m["run1"] = Pick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 8, 12, 7, 13}), 8, 10, 4, 9), 11, 4);
            p.bob = 0;
            m["run2"] = Pick(SideArms(Legs(p, {3, 5, 13, 6, 15}, {6, 4, 13, 1, 14}), 7, 11, 5, 8), 10, 5);
            p.bob = -1;
            m["run3"] = Pick(SideArms(Legs(p, {3, 5, 12, 4, 13}, {6, 6, 14, 5, 15}), 8, 10, 4, 9), 11, 4);
        }
        // Sliding down a slope, leant back with the feet ahead.
        {
            Pose p;
            p.bodyX = -1;
            p.bob = 1;
            p.dust = true;
            m["slide0"] = Pick(SideArms(Legs(p, {3, 5, 14, 6, 15}, {6, 8, 14, 9, 15}), 9, 8, -2, 9), 12, 2);
        }
        // In the air.
        {
            Pose p;
            p.bob = -1;
            m["jump0"] = Pick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 8, 12, 7, 14}), 9, 5, 2, 5), 12, -1);
            m["air0"] = Pick(SideArms(Legs(p, {3, 2, 13, 1, 15}, {6, 8, 13, 7, 15}), 9, 8, -1, 8), 12, 2);
            m["fall0"] = Pick(SideArms(Legs(p, {3, 2, 14, 0, 15}, {6, 7, 14, 8, 15}), 9, 3, 1, 3), 12, -3);
            m["fall1"] = Pick(SideArms(Legs(p, {3, 3, 14, 1, 15}, {6, 7, 14, 7, 15}), 8, 2, 2, 2), 10, -4);
            m["walljump0"] = Pick(SideArms(Legs(p, {3, 1, 13, -2, 14}, {6, 8, 13, 7, 15}), 10, 5, -1, 8), 13, 0);
            // Tucked for the double jump's somersault, in four quarter turns.
            Pose tuck = NoPick(SideArms(Legs(p, {3, 5, 11, 4, 13}, {6, 8, 11, 7, 13}), 8, 11, 5, 11));
            tuck.bob = 0;
            for (int q = 0; q < 4; ++q) {
                tuck.turns = q;
                m["doublejump" + std::to_string(q)] = tuck;
            }
        }
        {
            Pose p;
            p.canopy = true;
            m["parachute0"] = NoPick(SideArms(Legs(p, {3, 3, 14, 3, 15}, {6, 6, 14, 6, 15}), 7, 2, 2, 2));
        }
        // Flying on the jetpack, leant into it, its flame flickering.
        {
            Pose p;
            p.bodyX = 1;
            p.bob = -1;
            p.pack = true;
            p.handX = 9;
            p.handY = 9;
            for (int flicker = 1; flicker <= 2; ++flicker) {
                p.flame = flicker;
                m["jetpack" + std::to_string(flicker - 1)] = Pick(Legs(p, {3, 3, 14, 1, 15}, {6, 7, 14, 6, 15}), 12, 4);
            }
        }
        // Sliding down a wall at its back, one hand on it.
        {
            Pose p;
            p.dust = true;
            m["wallslide0"] = Pick(SideArms(Legs(p, {3, 2, 14, 1, 15}, {6, 8, 13, 8, 15}), 8, 11, -2, 5), 11, 15);
        }
        // Crouching and sliding low.
        {
            Pose p;
            p.bob = 2;
            m["crouch0"] = Pick(SideArms(Legs(p, {3, 1, 14, 1, 15}, {6, 9, 14, 8, 15}), 9, 12, 1, 12), 13, 12);
            p.bob = 3;
            p.dust = true;
            m["crouchslide0"] = Pick(SideArms(Legs(p, {3, 6, 15, 6, 15}, {6, 9, 15, 10, 15}), 9, 11, -2, 12), 12, 6);
        }
        // Ladders, from behind.
        m["hold0"] = Climber(10, 3, -1, 3, 0, 0);
        m["laddertop0"] = Climber(9, 9, 0, 8, 3, 0);
        m["laddertop1"] = Climber(9, 11, 0, 10, 0, 2);
        // Hanging from a ledge and climbing over it.
        {
            Pose p;
            m["hang0"] = NoPick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 6, 14, 6, 15}), 8, -3, 5, -3));
            p.bob = -2;
            m["ledgeclimb0"] = NoPick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 8, 12, 8, 13}), 9, 1, 6, 1));
            p.bob = -3;
            p.bodyX = 1;
            m["ledgeclimb1"] = NoPick(SideArms(Legs(p, {3, 5, 12, 4, 13}, {6, 9, 11, 9, 12}), 10, 10, 7, 10));
            p.bob = 1;
            p.bodyX = 0;
            m["ledgeclimb2"] = NoPick(SideArms(Legs(p, {3, 2, 14, 2, 15}, {6, 9, 14, 8, 15}), 9, 11, 3, 11));
        }
        // Ropes: climbing and hanging from behind, swinging side-on.
        m["ropeclimb0"] = Climber(5, 1, 4, 5, 2, 0);
        m["ropeclimb1"] = Climber(5, 5, 4, 1, 0, 2);
        m["ropehang0"] = Climber(5, 0, 4, 0, 0, 0);
        {
            Pose p;
            m["ropeswing0"] = NoPick(SideArms(Legs(p, {3, 5, 14, 6, 15}, {6, 8, 14, 9, 15}), 5, -3, 4, -3));
        }
        // Pushing and pulling a box.
        {
            Pose p;
            p.bodyX = 2;
            m["push0"] = NoPick(SideArms(Legs(p, {3, 1, 13, -1, 15}, {6, 7, 14, 7, 15}), 11, 9, 10, 8));
            m["push1"] = NoPick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 5, 13, 3, 15}), 11, 9, 10, 8));
            // Leant back, heels dug in, arms out straight to the box.
            p.bodyX = -2;
            p.bob = 1;
            m["pull0"] = NoPick(SideArms(Legs(p, {3, 1, 14, -1, 15}, {6, 8, 14, 9, 15}), 10, 10, 9, 9));
            m["pull1"] = NoPick(SideArms(Legs(p, {3, 2, 14, 0, 15}, {6, 9, 14, 8, 15}), 10, 10, 9, 9));
        }
        // Stunned: slumped, stars about the head.
        {
            Pose p;
            p.bob = 1;
            p.eyesShut = true;
            p.stars = 1;
            m["stunned0"] = NoPick(SideArms(p, 7, 12, 2, 12));
            p.stars = 2;
            m["stunned1"] = NoPick(SideArms(p, 7, 12, 2, 12));
        }
        // Dying: the knees give way, then the miner falls flat.
        {
            Pose p;
            p.eyesShut = true;
            p.bob = 2;
            m["death0"] = NoPick(SideArms(Legs(p, {3, 3, 14, 2, 15}, {6, 8, 14, 8, 15}), 8, 12, 3, 12));
            p.bob = 4;
            p.bodyX = 1;
            m["death1"] = NoPick(SideArms(Legs(p, {3, 4, 15, 1, 15}, {6, 8, 15, 5, 15}), 10, 14, 4, 14));
            Pose flat = NoPick(SideArms(Pose{}, 8, 12, 3, 12));
            flat.eyesShut = true;
            flat.lying = true;
            m["death2"] = flat;
        }
        // The pickaxe swung up and down.
        {
            Pose p;
            m["swingup0"] = Pick(SideArms(p, 9, 11, 3, 10), 13, 14);
            m["swingup1"] = Pick(SideArms(p, 8, 3, 6, 3), 9, -5);
            m["swingup2"] = Pick(SideArms(p, 9, 5, 6, 5), 13, -2);
            m["swingdown0"] = Pick(SideArms(p, 7, 3, 5, 3), 2, -3);
            m["swingdown0"].pickBehind = true;
            p.bob = 1;
            m["swingdown1"] = Pick(SideArms(Legs(p, {3, 2, 14, 1, 15}, {6, 8, 14, 8, 15}), 10, 11, 8, 11), 13, 19);
            m["swingdown2"] = Pick(SideArms(Legs(p, {3, 2, 14, 1, 15}, {6, 8, 14, 8, 15}), 9, 12, 7, 12), 9, 19);
        }
        // Swinging from a ladder, from behind: to the right with the right hand (the left pictures are
        // these mirrored) and overhead.
        {
            m["climbswingright0"] = Pick(Climber(9, 2, 0, 5, 0, 0), 4, -3);
            m["climbswingright1"] = Pick(Climber(12, 7, 0, 5, 0, 0), 18, 7);
            m["climbswingright2"] = Pick(Climber(11, 10, 0, 5, 0, 0), 16, 15);
            for (int i = 0; i < 3; ++i) {
                Pose left = m["climbswingright" + std::to_string(i)];
                left.mirrored = true;
                m["climbswingleft" + std::to_string(i)] = left;
            }
            m["climbswingup0"] = Pick(Climber(9, 8, 0, 5, 0, 0), 14, 12);
            m["climbswingup1"] = Pick(Climber(7, 0, 0, 5, 0, 0), 6, -8);
            m["climbswingup2"] = Pick(Climber(9, 2, 0, 5, 0, 0), 12, -5);
        }
        // The mining laser held out forward, up and down, and from a ladder.
        {
            Pose p;
            p.laser = true;
            m["laserforward"] = NoPick(SideArms(p, 11, 8, 3, 11));
            p.laserX = 0;
            p.laserY = -1;
            m["laserup"] = NoPick(SideArms(p, 9, 2, 3, 11));
            p.laserY = 1;
            p.laserX = 1;
            m["laserdown"] = NoPick(SideArms(p, 11, 12, 3, 11));
            Pose ladder = Climber(12, 7, 0, 5, 0, 0);
            ladder.laser = true;
            ladder.laserX = 1;
            ladder.laserY = 0;
            m["climblaserright"] = ladder;
            ladder.mirrored = true;
            m["climblaserleft"] = ladder;
        }
        return m;
    }();
    return poses;
}

void DrawPickaxe(Painter& p, int ox, int oy, int hx, int hy, int tx, int ty) {
    Color32 wood = Hex(0x9a6a3c), metal = Hex(0xb8c0cc), dark = Hex(0x5a6272);
    p.Line(ox + hx, oy + hy, ox + tx, oy + ty, wood);
    // The head lies across the handle's end.
    int dx = tx - hx, dy = ty - hy;
    int px = dy > 0 ? 1 : (dy < 0 ? -1 : 0), py = dx > 0 ? -1 : (dx < 0 ? 1 : 0);
    if (px == 0 && py == 0) py = 1;
    for (int k = -2; k <= 2; ++k) {
        int x = ox + tx + px * k, y = oy + ty + py * k;
        p.Set(x, y, k < 0 ? metal : dark);
    }
    p.Set(ox + tx - px * 3 + (dx > 0 ? 1 : -1) * (px == 0 ? 1 : 0), oy + ty - py * 3 + (dy > 0 ? 1 : 0), metal);
}

void DrawLaser(Painter& p, int x, int y, int dx, int dy) {
    Color32 body = Hex(0x5a6272), light = Hex(0xb8c0cc), beam = Hex(0xff4040);
    for (int k = 0; k < 4; ++k) p.Set(x + dx * k, y + dy * k, k == 0 ? body : light);
    p.Set(x + dx * 4, y + dy * 4, beam);
    // The grip below (or behind) the barrel.
    p.Set(x + (dy != 0 ? -1 : 0), y + (dy == 0 ? 1 : 0), body);
}

// A thick stroke of w x h blocks from one point to another.
void Stroke(Painter& p, int x0, int y0, int x1, int y1, int w, int h, Color32 c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        p.Rect(x0, y0, w, h, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void DrawBentLeg(Painter& p, int ox, int oy, const Leg& leg, bool front, const Skin& s) {
    Color32 pants = front ? s.pants : Shade(s.pants);
    // Thigh and shin in trouser cloth, down to the boot.
    Stroke(p, ox + leg.hipX, oy + 12, ox + leg.kneeX, oy + leg.kneeY - 1, 3, 2, pants);
    Stroke(p, ox + leg.kneeX, oy + leg.kneeY - 1, ox + leg.footX, oy + leg.footY - 2, 3, 2, pants);
    int width = 3 + (front ? 1 : 0);
    p.Rect(ox + leg.footX, oy + leg.footY - 1, width, 1, front ? s.boots : Shade(s.boots));
    p.Rect(ox + leg.footX, oy + leg.footY, width, 1, Shade(s.boots));
}

void DrawStraightLeg(Painter& p, int ox, int oy, int x, int lift, bool front, const Skin& s) {
    Color32 pants = front ? s.pants : Shade(s.pants);
    p.Rect(ox + x, oy + 12 - lift, 3, 2, pants);
    p.Rect(ox + x, oy + 14 - lift, 3 + (front ? 1 : 0), 1, front ? s.boots : Shade(s.boots));
    p.Rect(ox + x, oy + 15 - lift, 3 + (front ? 1 : 0), 1, Shade(s.boots));
}

// The alien has no helmet: a big bare head with antennae.
void DrawAlienHead(Painter& p, const Skin& s, int ox, int oy) {
    p.Rect(ox + 0, oy + 0, 11, 4, kClear);
    p.Ellipse(ox + 5.0f, oy + 4.0f, 5.0f, 3.6f, s.skin);
    p.Set(ox + 3, oy + 1, Light(s.skin));
    p.Line(ox + 3, oy + 0, ox + 2, oy - 2, Shade(s.skin));
    p.Line(ox + 7, oy + 0, ox + 8, oy - 2, Shade(s.skin));
    p.Set(ox + 2, oy - 3, s.lamp);
    p.Set(ox + 8, oy - 3, s.lamp);
}

// The robot's aerial with its red light, on the helmet's crown at column x.
void DrawAntenna(Painter& p, int x, int oy) {
    p.Line(x, oy - 1, x, oy - 3, Hex(0x5a6272));
    p.Set(x, oy - 4, Hex(0xff5050));
}

void DrawSideExtras(Painter& p, const std::string& skinName, const Skin& s, int ox, int oy) {
    if (skinName == "defaultfemale") {
        p.Rect(ox - 1, oy + 4, 2, 4, Hex(0x8a4a24));
        p.Set(ox - 2, oy + 6, Hex(0x8a4a24));
        p.Set(ox + 6, oy + 4, Hex(0x2a1c1c));
    } else if (skinName == "robot") {
        DrawAntenna(p, ox + 4, oy);
        p.Rect(ox + 2, oy + 5, 8, 1, Hex(0x203040));
        p.Rect(ox + 6, oy + 5, 3, 1, s.eye);
        p.Set(ox + 3, oy + 10, Hex(0x50f0ff));
    } else if (skinName == "pirate") {
        for (int x = 0; x < 11; x += 2) p.Set(ox + x, oy + 2, Color32(255, 255, 255));
        p.Set(ox + -1, oy + 4, s.helmet);
        p.Set(ox + -1, oy + 5, s.helmet);
        p.Rect(ox + 6, oy + 5, 3, 1, Hex(0x141010));
        p.Line(ox + 5, oy + 4, ox + 9, oy + 4, Hex(0x141010));
        for (int x = 1; x < 9; ++x) p.Set(ox + x, oy + 9, Hex(0xc83030));
        p.Rect(ox + 2, oy + 7, 5, 1, Hex(0x3a2418));
    } else if (skinName == "ninja") {
        p.Rect(ox + 0, oy + 2, 11, 1, s.lamp);
        p.Set(ox - 1, oy + 3, s.lamp);
        p.Set(ox - 2, oy + 4, s.lamp);
        p.Rect(ox + 1, oy + 4, 8, 4, s.helmet);
        p.Rect(ox + 5, oy + 5, 4, 1, s.skin);
        p.Set(ox + 7, oy + 5, s.eye);
    } else if (skinName == "zombie") {
        p.Set(ox + 2, oy + 9, Shade(s.skin));
        p.Set(ox + 7, oy + 10, Shade(s.skin));
        p.Set(ox + 3, oy + 6, Hex(0x5a7a48));
        p.Set(ox + 8, oy + 0, kClear);
        p.Set(ox + 9, oy + 1, Shade(s.helmet));
    } else if (skinName == "alien") {
        DrawAlienHead(p, s, ox, oy);
        p.Rect(ox + 6, oy + 4, 3, 2, s.eye);
    }
}

void DrawFrontExtras(Painter& p, const std::string& skinName, const Skin& s, int ox, int oy) {
    if (skinName == "defaultfemale") {
        p.Rect(ox - 1, oy + 4, 2, 5, Hex(0x8a4a24));
        p.Rect(ox + 10, oy + 4, 2, 5, Hex(0x8a4a24));
    } else if (skinName == "robot") {
        DrawAntenna(p, ox + 5, oy);
        p.Rect(ox + 2, oy + 5, 7, 1, Hex(0x203040));
        p.Set(ox + 3, oy + 5, s.eye);
        p.Set(ox + 7, oy + 5, s.eye);
        p.Set(ox + 5, oy + 9, Hex(0x50f0ff));
    } else if (skinName == "pirate") {
        for (int x = 0; x < 11; x += 2) p.Set(ox + x, oy + 2, Color32(255, 255, 255));
        p.Rect(ox + 6, oy + 5, 3, 1, Hex(0x141010));
        p.Line(ox + 2, oy + 4, ox + 9, oy + 4, Hex(0x141010));
        for (int x = 1; x < 10; ++x) p.Set(ox + x, oy + 9, Hex(0xc83030));
        p.Rect(ox + 3, oy + 7, 5, 1, Hex(0x3a2418));
    } else if (skinName == "ninja") {
        p.Rect(ox + 0, oy + 2, 11, 1, s.lamp);
        p.Rect(ox + 1, oy + 4, 9, 4, s.helmet);
        p.Rect(ox + 2, oy + 5, 7, 1, s.skin);
        p.Set(ox + 3, oy + 5, s.eye);
        p.Set(ox + 7, oy + 5, s.eye);
    } else if (skinName == "zombie") {
        p.Set(ox + 2, oy + 9, Shade(s.skin));
        p.Set(ox + 8, oy + 10, Shade(s.skin));
        p.Set(ox + 4, oy + 6, Hex(0x5a7a48));
        p.Set(ox + 7, oy + 0, kClear);
    } else if (skinName == "alien") {
        DrawAlienHead(p, s, ox, oy);
        p.Rect(ox + 2, oy + 4, 2, 2, s.eye);
        p.Rect(ox + 7, oy + 4, 2, 2, s.eye);
    }
}

void DrawBackExtras(Painter& p, const std::string& skinName, const Skin& s, int ox, int oy) {
    if (skinName == "defaultfemale") {
        p.Rect(ox + 1, oy + 4, 9, 3, Hex(0x8a4a24));
        p.Rect(ox + 3, oy + 7, 5, 3, Hex(0x7a3e1c));
    } else if (skinName == "robot") {
        DrawAntenna(p, ox + 5, oy);
        p.Rect(ox + 3, oy + 5, 5, 2, Hex(0x5a6272));
        p.Set(ox + 5, oy + 9, Hex(0x50f0ff));
    } else if (skinName == "pirate") {
        for (int x = 0; x < 11; x += 2) p.Set(ox + x, oy + 2, Color32(255, 255, 255));
        p.Rect(ox + 4, oy + 4, 3, 2, s.helmet);
        p.Set(ox + 4, oy + 6, s.helmet);
        p.Set(ox + 6, oy + 7, s.helmet);
        for (int x = 1; x < 10; ++x) p.Set(ox + x, oy + 9, Hex(0xc83030));
    } else if (skinName == "ninja") {
        p.Rect(ox + 0, oy + 2, 11, 1, s.lamp);
        p.Rect(ox + 1, oy + 4, 9, 4, s.helmet);
        p.Set(ox + 5, oy + 3, s.lamp);
        p.Line(ox + 5, oy + 4, ox + 3, oy + 7, s.lamp);
        p.Line(ox + 6, oy + 4, ox + 8, oy + 7, s.lamp);
    } else if (skinName == "zombie") {
        p.Set(ox + 3, oy + 9, Shade(s.skin));
        p.Set(ox + 7, oy + 10, Shade(s.skin));
        p.Set(ox + 6, oy + 5, Hex(0x5a7a48));
        p.Set(ox + 2, oy + 0, kClear);
    } else if (skinName == "alien") {
        DrawAlienHead(p, s, ox, oy);
        // The back of the head in shade.
        p.Mask([&](int x, int y) {
            float dx = (x + 0.5f - (ox + 5.0f)) / 5.0f, dy = (y + 0.5f - (oy + 4.0f)) / 3.6f;
            float ix = (x + 0.5f - (ox + 5.0f)) / 4.0f, iy = (y + 0.5f - (oy + 3.5f)) / 2.8f;
            return dx * dx + dy * dy <= 1.0f && ix * ix + iy * iy > 1.0f;
        }, Shade(s.skin));
    }
}

void DrawCanopy(Painter& p, int ox, int oy, int leftX, int rightX, int handY) {
    const Color32 cloth = Hex(0xe84a8a), stripe = Hex(0xf4f0e8), cord = Hex(0xc8c0b0);
    const float cx = ox + 5.0f, top = 1.0f, rx = 11.0f, ry = 5.0f;
    p.Mask([&](int x, int y) {
        float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - (top + ry)) / ry;
        return dx * dx + dy * dy <= 1.0f && y < top + ry;
    }, cloth);
    p.Mask([&](int x, int y) {
        float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - (top + ry)) / ry;
        return dx * dx + dy * dy <= 1.0f && y < top + ry && ((x - static_cast<int>(cx) + 40) / 4) % 2 == 0;
    }, stripe);
    const int edge = static_cast<int>(top + ry);
    p.Line(static_cast<int>(cx - rx + 1), edge, ox + leftX, oy + handY, cord);
    p.Line(static_cast<int>(cx + rx - 1), edge, ox + rightX + 1, oy + handY, cord);
}

void DrawStars(Painter& p, int ox, int oy, int phase) {
    const Color32 gold = Hex(0xffe070), white(255, 255, 240);
    const int xs[3] = {phase == 1 ? 0 : 2, 5, phase == 1 ? 10 : 8};
    const int ys[3] = {phase == 1 ? -2 : -3, phase == 1 ? -4 : -2, phase == 1 ? -2 : -4};
    for (int i = 0; i < 3; ++i) {
        int x = ox + xs[i], y = oy + ys[i];
        p.Set(x, y, white);
        p.Set(x - 1, y, gold);
        p.Set(x + 1, y, gold);
        p.Set(x, y - 1, gold);
        p.Set(x, y + 1, gold);
    }
}

// The picture turned by quarter turns clockwise about (cx, cy), a pixel corner.
Bitmap TurnedAbout(const Bitmap& b, int quarterTurns, int cx, int cy) {
    Bitmap turned = b.Rotated(quarterTurns);
    // The canvas is square: it turned about its own middle; move (cx, cy) back where it was.
    const int m = kW / 2;
    int rx = cx - m, ry = cy - m;
    for (int q = 0; q < ((quarterTurns % 4) + 4) % 4; ++q) {
        int t = rx;
        rx = -ry;
        ry = t;
    }
    Bitmap out(kW, kH);
    out.Copy(turned, cx - (m + rx), cy - (m + ry));
    return out;
}

// Laid flat on its back along the floor, head to the back.
Bitmap Lying(const Bitmap& standing) {
    Bitmap turned = standing.Rotated(3);
    int minX = kW, maxX = -1, maxY = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (turned.GetPixel(x, y).a > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    Bitmap out(kW, kH);
    if (maxY < 0) return out;
    out.Copy(turned, kW / 2 - (minX + maxX + 1) / 2, kSoleRow - maxY);
    return out;
}

Bitmap PaintPose(const std::string& skinName, const Skin& s, const Pose& pose) {
    Bitmap b(kW, kH);
    Painter p(b, 21);
    const int bx = kOx + pose.bodyX, by = kOy + pose.bob;
    const bool back = pose.view == View::Back, front = pose.view == View::Front;
    auto pickaxe = [&] {
        if (pose.pickaxe) DrawPickaxe(p, bx, kOy, pose.handX, pose.handY + pose.bob, pose.pickX, pose.pickY + pose.bob);
    };
    if (pose.canopy) DrawCanopy(p, bx, by, pose.otherX, pose.handX, pose.handY);
    // Raised over the head, the pickaxe is behind the miner.
    if (pose.pickBehind) pickaxe();
    // The far arm, side-on, is behind the body.
    if (pose.arms && pose.view == View::Side && pose.backArm) {
        p.Line(bx + 3, by + 9, bx + pose.otherX, by + pose.otherY, Shade(s.shirt));
        p.Rect(bx + pose.otherX, by + pose.otherY, 2, 2, Shade(s.skin));
    }
    if (pose.pack) {
        p.Rect(bx - 3, by + 7, 3, 5, Hex(0x8c96a8));
        p.Rect(bx - 3, by + 7, 1, 5, Hex(0x5a6272));
        p.Set(bx - 2, by + 12, Hex(0x3c4454));
        const Color32 hot = Hex(0xfff080), flame = Hex(0xffa030), red = Hex(0xe84020);
        int reach = pose.flame == 1 ? 3 : 5;
        for (int k = 0; k < reach; ++k) {
            p.Set(bx - 2, by + 13 + k, k == 0 ? hot : (k < reach - 1 ? flame : red));
            if (k > 0 && k < reach - 1) p.Set(bx - 3 + (k + pose.flame) % 2 * 2, by + 13 + k, red);
        }
    }
    // Legs: the far one darker, the near one lit.
    const int ly = kOy + pose.bob;
    if (front || back) {
        DrawStraightLeg(p, bx, ly, 2, pose.backLegLift, false, s);
        DrawStraightLeg(p, bx, ly, 6, pose.frontLegLift, true, s);
    } else {
        if (pose.backLeg)
            DrawBentLeg(p, kOx, ly, *pose.backLeg, false, s);
        else
            DrawStraightLeg(p, kOx, ly, 2 + pose.backLegX, pose.backLegLift, false, s);
        if (pose.frontLeg)
            DrawBentLeg(p, kOx, ly, *pose.frontLeg, true, s);
        else
            DrawStraightLeg(p, kOx, ly, 5 + pose.frontLegX, pose.frontLegLift, true, s);
    }
    // Head and torso.
    const char* const* top = front ? kFront : back ? kBack : kSide;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 11; ++x) {
            char c = top[y][x];
            Color32 col;
            switch (c) {
                case 'H': col = s.helmet; break;
                case 'h': col = Shade(s.helmet); break;
                case 'L': col = s.lamp; break;
                case 'S': col = s.skin; break;
                case 's': col = Shade(s.skin); break;
                case 'E': col = pose.blink || pose.eyesShut ? Shade(s.skin) : s.eye; break;
                case 'C': col = s.shirt; break;
                case 'c': col = Shade(s.shirt); break;
                case 'P': col = s.pants; break;
                default: continue;
            }
            p.Set(bx + x, by + y, col);
        }
    }
    // Helmet shine.
    p.Set(bx + 4, by + 1, Light(s.helmet));
    p.Set(bx + 3, by + 2, Light(s.helmet));
    if (front)
        DrawFrontExtras(p, skinName, s, bx, by);
    else if (back)
        DrawBackExtras(p, skinName, s, bx, by);
    else
        DrawSideExtras(p, skinName, s, bx, by);
    // Closed eyes are a dark line.
    if (pose.eyesShut && pose.view == View::Side && skinName != "alien") p.Set(bx + 7, by + 5, Shade(Shade(s.skin)));
    // The arms and hands.
    const Color32 sleeve = s.shirt;
    if (!pose.arms) {
    } else if (back || front) {
        // Both shoulders show; the hands of a climber seen from behind are on the rungs in front.
        p.Line(bx + 1, by + 8, bx + pose.otherX, by + pose.otherY + 1, Shade(sleeve));
        p.Line(bx + 2, by + 9, bx + pose.otherX + 1, by + pose.otherY + 1, Shade(sleeve));
        p.Rect(bx + pose.otherX, by + pose.otherY, 2, 2, back ? Shade(s.skin) : s.skin);
        p.Line(bx + 9, by + 8, bx + pose.handX + 1, by + pose.handY + 1, back ? Shade(sleeve) : sleeve);
        p.Line(bx + 8, by + 9, bx + pose.handX, by + pose.handY + 1, back ? Shade(sleeve) : sleeve);
    } else {
        p.Line(bx + 6, by + 9, bx + pose.handX, by + pose.handY, sleeve);
    }
    if (pose.arms) p.Rect(bx + pose.handX, by + pose.handY, 2, 2, back ? Shade(s.skin) : s.skin);
    if (pose.laser) DrawLaser(p, bx + pose.handX + (pose.laserX > 0 ? 2 : 0), by + pose.handY + (pose.laserY > 0 ? 1 : 0), pose.laserX, pose.laserY);
    if (!pose.pickBehind) pickaxe();
    if (pose.stars != 0) DrawStars(p, bx, by, pose.stars);
    if (pose.dust) {
        const Color32 dust = Color32(200, 190, 170, 170);
        for (int k = 0; k < 4; ++k) p.Blend(kOx - 3 + k * 2, kSoleRow - (k % 2), dust);
    }
    p.Outline(kInk);
    if (pose.mirrored) b = b.FlippedX();
    if (pose.turns != 0) b = TurnedAbout(b, pose.turns, kOx + 6, kOy + 7);
    if (pose.lying) b = Lying(b);
    return b;
}

// The ragdoll's limbs, cut from a standing miner without arms and legs, and painted on their own.
Bitmap Limb(const std::string& skinName, const Skin& s, const std::string& limb) {
    if (limb == "limb_arm") {
        Bitmap b(4, 8);
        Painter p(b, 21);
        p.Rect(1, 1, 2, 4, s.shirt);
        p.Rect(1, 1, 1, 4, Shade(s.shirt));
        p.Rect(1, 5, 2, 2, s.skin);
        p.Outline(kInk);
        return b;
    }
    if (limb == "limb_leg") {
        Bitmap b(6, 6);
        Painter p(b, 21);
        DrawStraightLeg(p, 1, -11, 0, 0, true, s);
        p.Outline(kInk);
        return b;
    }
    Pose bare;
    bare.pickaxe = false;
    bare.arms = false;
    bare.eyesShut = true;
    Bitmap whole = PaintPose(skinName, s, bare);
    // Canvas rows of the head (antennae included), the shirt and the trousers.
    int from = 0, to = 0;
    if (limb == "limb_head") from = kOy - 5, to = kOy + 8;
    if (limb == "limb_chest") from = kOy + 8, to = kOy + 10;
    if (limb == "limb_hips") from = kOy + 10, to = kOy + 12;
    // One clear row above and below for the outline.
    Bitmap b(15, to - from + 2);
    for (int y = 0; y < to - from; ++y)
        for (int x = 0; x < 15; ++x) {
            Color32 c = whole.GetPixel(kOx - 2 + x, from + y);
            if (c.a > 0 && !(c.r == kInk.r && c.g == kInk.g && c.b == kInk.b)) b.SetPixel(x, y + 1, c);
        }
    Painter p(b, 21);
    p.Outline(kInk);
    return b;
}

}  // namespace

const std::vector<std::string>& MinerArt::Limbs() {
    static const std::vector<std::string> limbs = {"limb_head", "limb_chest", "limb_hips", "limb_arm", "limb_leg"};
    return limbs;
}

Bitmap MinerArt::Frame(const std::string& skinName, const std::string& frame) {
    auto it = Skins().find(skinName);
    const Skin& s = it != Skins().end() ? it->second : Skins().at("default");
    if (std::find(Limbs().begin(), Limbs().end(), frame) != Limbs().end()) return Limb(skinName, s, frame);
    auto pose = Poses().find(frame);
    return PaintPose(skinName, s, pose != Poses().end() ? pose->second : Pose{});
}

void MinerArt::Paint(ArtLibrary& art) {
    for (const std::string& skin : ArtLibrary::Skins()) {
        for (const std::string& frame : ArtLibrary::MinerFrames())
            art.Add("miner/" + skin + "/" + frame, Frame(skin, frame), Vector2(0.5f, static_cast<float>(kH - 1 - kSoleRow) / kH));
        for (const std::string& limb : Limbs()) {
            Bitmap b = Frame(skin, limb);
            // Each limb turns about its joint: the neck, the waist, the hips' middle, the shoulder, the hip.
            Vector2 pivot(0.5f, 0.5f);
            if (limb == "limb_head") pivot = Vector2(0.5f, 1.0f / b.height());
            if (limb == "limb_chest") pivot = Vector2(0.5f, 1.0f / b.height());
            if (limb == "limb_arm") pivot = Vector2(0.5f, 1.0f - 1.0f / b.height());  // top of the sleeve
            if (limb == "limb_leg") pivot = Vector2(0.5f, 1.0f - 1.0f / b.height());
            art.Add("miner/" + skin + "/" + limb, std::move(b), pivot);
        }
    }
}

}  // namespace lodestar
