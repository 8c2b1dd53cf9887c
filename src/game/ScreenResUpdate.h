#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace lodestar {

// The frame-rate watchdog: counts frames in windows of m_refreshTime seconds and, after a window
// below 20 frames a second, lowers the screen to 75% of the size it had when the scene started.
// The reduction is always of the starting size, so slow windows never shrink it further.
class ScreenResUpdate : public Component {
public:
    int32_t m_frameCounter = 0;
    float m_timeCounter = 0.0f;
    float m_lastFramerate = 0.0f;
    float m_refreshTime = 1.0f;
    int32_t new_width = 0;
    int32_t new_height = 0;

    void Start() override;
    void Update() override;
};

}  // namespace lodestar
