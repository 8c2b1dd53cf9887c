#pragma once

#include "platform/core/Vector3.h"

namespace lodestar {

struct SwipeGesture;

// What the swipe flings share: whether they may act now, and how hard a swipe pushes.
class SwipeFling {
public:
    // The level's player hub says the player is dead (false without a hub).
    static bool PlayerDead();
    // The level camera shows the map (false without one): swipes then pan the map and fling nothing.
    static bool MapShown();
    // The push of a swipe: its vector over the screen's size, x over the height and y over the width.
    static Vector3 Force(const SwipeGesture& gesture, float forceMultiplier);
    // "Swipe End: " and the swipe's vector.
    static void LogSwipeEnd(const SwipeGesture& gesture);
};

}  // namespace lodestar
