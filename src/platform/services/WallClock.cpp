/*
 * Gives the time in milliseconds, from the system clock or from a held moment while one is set.
 */
#include "platform/services/WallClock.h"

#include "platform/core/Engine.h"

#include <chrono>
#include <memory>

namespace lodestar {

int64_t WallClock::Now() const {
    if (stopped_) return *stopped_;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::Advance(int64_t milliseconds) {
    // After StopAt(1000), Advance(500) makes Now return 1500.
    if (stopped_) *stopped_ += milliseconds;
}

WallClock& WallClock::Current() {
    Engine& engine = Engine::Current();
    WallClock* clock = engine.Get<WallClock>();
    if (clock == nullptr) clock = engine.Add(std::make_unique<WallClock>());
    return *clock;
}

}  // namespace lodestar
