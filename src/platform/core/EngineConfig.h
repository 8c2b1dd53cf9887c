#pragma once

namespace lodestar {

struct EngineConfig {
    // No window, no audio device: tests, tools and --headless.
    bool headless = true;
    // Seconds each frame advances the clock; 0 measures the real time between frames.
    float frameStep = 1.0f / 60.0f;
};

}  // namespace lodestar
