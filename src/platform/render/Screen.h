#pragma once

namespace lodestar {

// The size of the game's screen in pixels: the window's drawable area, the offscreen frame, or
// 1280 x 720 when no renderer runs.
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace lodestar
