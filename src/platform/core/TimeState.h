#pragma once

#include <cstdint>

namespace lodestar {

// The clock of one engine; Time reads it.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace lodestar
