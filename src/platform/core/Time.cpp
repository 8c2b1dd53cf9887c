/*
 * Static accessors that fetch the current engine's clock on each call and keep nothing themselves.
 * The two setters filter their input before it reaches the clock.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace lodestar {

float Time::deltaTime() {
    const TimeState& c = Engine::Current().clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return Engine::Current().clock().smoothDeltaTime; }
// The clock counts in double; only the returned value is narrowed to float, so rounding does not
// build up in the clock.
float Time::time() { return static_cast<float>(Engine::Current().clock().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().realtimeSinceStartup()); }
float Time::timeScale() { return Engine::Current().clock().timeScale; }
// A negative scale is stored as 0, so time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // A zero or negative step is ignored and the previous one stays.
    if (step > 0.0f) Engine::Current().clock().fixedDeltaTime = step;
}
int64_t Time::frameCount() { return Engine::Current().clock().frameCount; }

}  // namespace lodestar
