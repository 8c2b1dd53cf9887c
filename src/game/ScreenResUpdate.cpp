#include "game/ScreenResUpdate.h"

#include "platform/core/Time.h"
#include "platform/render/Screen.h"

namespace lodestar {

namespace {
constexpr float kSlowFramerate = 20.0f;
}  // namespace

void ScreenResUpdate::Start() {
    new_width = static_cast<int32_t>(Screen::width() * 0.75f);
    new_height = static_cast<int32_t>(Screen::height() * 0.75f);
}

void ScreenResUpdate::Update() {
    if (m_timeCounter < m_refreshTime) {
        ++m_frameCounter;
        m_timeCounter += Time::deltaTime();
        return;
    }
    // The frame that closes a window counts in neither.
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    m_frameCounter = 0;
    m_timeCounter = 0.0f;
    // A desktop window stays a window; on a phone the game is always full screen.
    if (m_lastFramerate < kSlowFramerate) Screen::SetResolution(new_width, new_height, Screen::fullScreen());
}

}  // namespace lodestar
