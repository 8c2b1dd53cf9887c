#pragma once

#include "platform/core/EngineSystem.h"

namespace lodestar {

// The sound-effect manager's global mute, as the game's state managers see it.
class GlobalMute : public EngineSystem {
public:
    virtual void SetGlobalMute(bool muted) = 0;
    virtual bool globalMute() const = 0;
};

}  // namespace lodestar
