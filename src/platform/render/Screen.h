#pragma once

namespace lodestar {

// The size of the game's screen in pixels: the window's drawable area, the offscreen frame, or
// 1280 x 720 when no renderer runs.
class Screen {
public:
    static int width();
    static int height();
    // Changes the game's screen to width x height pixels, in or out of full screen; without a
    // renderer, or when the display cannot take it, nothing changes.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
};

}  // namespace lodestar
