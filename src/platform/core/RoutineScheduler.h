#pragma once

#include "platform/core/Routine.h"
#include "platform/core/RoutineTask.h"

#include <memory>
#include <vector>

namespace lodestar {

// Owns the started routines of one engine and resumes them once per frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    Coroutine Start(Component* owner, Routine routine);
    // A routine started from inside another one, to be awaited by it.
    Coroutine StartNested(RoutineTask* parent, Routine::Handle child);
    void Stop(const Coroutine& routine);
    void StopAll(const Component* owner);
    // Ends every routine that the component started or whose member it is: the component is going.
    void EndWith(const Component* component);
    // Resumes every routine whose wait is over; routines of dead owners end.
    void ResumeReady();
    size_t count() const { return tasks_.size(); }

private:
    Coroutine Launch(Component* owner, std::shared_ptr<Lifetime> ownerLife, Routine::Handle handle);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool Ready(const RoutineTask& task) const;

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace lodestar
