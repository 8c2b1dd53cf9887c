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
    std::shared_ptr<Lifetime> targetLife;  // the object whose member runs, when not the owner
    std::weak_ptr<RoutineTask> awaited;    // the nested routine it waits for; stops with it
    bool running = false;   // inside resume(): its frame must not be destroyed now
    bool finished = false;  // ran to the end or was stopped
};

}  // namespace lodestar
