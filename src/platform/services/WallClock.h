#pragma once

#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <optional>

namespace lodestar {

// The date and time of day, for timers that must run while the game is closed (the reward timers of
// the global file). A moment is kept as one 64-bit number, the milliseconds since 1970-01-01 00:00 UTC:
// an instant, so a change of time zone or daylight saving neither shortens nor stretches a wait.
// Tests and scripted runs stop it at a chosen moment and move it by hand.
class WallClock : public EngineSystem {
public:
    static constexpr int64_t kMinute = 60 * 1000;
    static constexpr int64_t kHour = 60 * kMinute;

    // Now, from the system clock unless stopped.
    int64_t Now() const;
    void StopAt(int64_t moment) { stopped_ = moment; }
    // Moves a stopped clock on; a running one ignores it.
    void Advance(int64_t milliseconds);

    // The current engine's clock (added on first use).
    static WallClock& Current();

private:
    std::optional<int64_t> stopped_;
};

}  // namespace lodestar
