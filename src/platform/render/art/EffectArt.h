#pragma once

namespace lodestar {

class ArtLibrary;

// The effects' pictures, white or warm so that particles and overlays can tint them:
//   fx/flame      a soft fire puff (the dynamite's blast, the jetpack's flame)
//   fx/ring       a thin ring (the prospector bot's radar pings)
//   fx/beam       a laser bolt lying along +x with a bright core
//   fx/glow       a round soft glow (the laser's charge at the hands)
//   fx/bloodshot, fx/bloodshot2
//                 screen overlays: clear in the middle, red veins creeping in from the edges
class EffectArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
