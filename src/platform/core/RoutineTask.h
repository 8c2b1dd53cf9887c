#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

#include <memory>

namespace lodestar {

// One started routine as the scheduler keeps it.
struct RoutineTask {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<Lifetime> ownerLife;
    bool running = false;   // inside resume(): its frame must not be destroyed now
    bool finished = false;  // ran to the end or was stopped
};

}  // namespace lodestar
