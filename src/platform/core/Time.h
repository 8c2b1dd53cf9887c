#pragma once

#include <cstdint>

namespace lodestar {

// The current engine's clock. Inside FixedUpdate and physics callbacks deltaTime is the fixed step.
class Time {
public:
    // min(real step, maximumDeltaTime) x timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    // Game time (scaled) and unscaled time since the engine started, in seconds.
    static float time();
    static float unscaledTime();
    // Wall-clock seconds since the engine started.
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static int64_t frameCount();
};

}  // namespace lodestar
