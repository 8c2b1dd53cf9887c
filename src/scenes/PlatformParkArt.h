#pragma once

#include "platform/render/Sprite.h"

namespace lodestar {

// The looks of the park's platforms that the game's own art has none for, painted once at 16 pixels
// a unit. Each is the size of the platform it dresses.
class PlatformParkArt {
public:
    static const Sprite& Springboard();   // 1 x 1
    static const Sprite& Belt();          // 1 x 1, chevrons pointing right
    static const Sprite& Ice();           // 1 x 1
    static const Sprite& Plank();         // 1 x 0.25: the falling platform
    static const Sprite& CrumblyPlank();  // 1 x 0.25: the decaying one
    static const Sprite& Lift();          // 2 x 0.25: the movers
    static const Sprite& Brick();         // 1 x 1
    static const Sprite& IronBlock();     // 1 x 1: the brick that does not break
    static const Sprite& IronBlockHit();  // the same once it has released its prize
    static const Sprite& Spikes();        // 1 x 1: the kill box
    static const Sprite& Barrel();        // 1 x 1
    static const Sprite& RopeSegment();   // 0.125 x 0.5
};

}  // namespace lodestar
