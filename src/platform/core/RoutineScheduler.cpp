/*
 * Runs coroutine frames as a flat list of shared tasks. Start and StartNested both go through
 * Launch, which runs the first segment at once; later segments come from ResumeReady, which tests
 * each task's wait against the engine clock. Stopping, running to the end and losing the owner all
 * lead to Finish, which marks a task and destroys its frame unless that frame is executing.
 * Finished tasks stay listed until a ResumeReady pass erases them.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace lodestar {

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_)
        if (task->handle) task->handle.destroy();
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    // Release empties the routine object, so from here the task holds the frame.
    return Launch(owner, owner->lifetime(), routine.Release());
}

Coroutine RoutineScheduler::StartNested(RoutineTask* parent, Routine::Handle child) {
    if (parent == nullptr) {
        child.destroy();
        return {};
    }
    // Stopping the parent stops the child with it: it is part of the same sequence.
    Coroutine nested = Launch(parent->owner, parent->ownerLife, child);
    parent->awaited = nested.task_;
    return nested;
}

Coroutine RoutineScheduler::Launch(Component* owner, std::shared_ptr<Lifetime> ownerLife, Routine::Handle handle) {
    auto task = std::make_shared<RoutineTask>();
    task->handle = handle;
    task->owner = owner;
    task->ownerLife = std::move(ownerLife);
    task->targetLife = handle.promise().targetLife;
    // Set before the first resume, so the body already has its task when it starts running.
    handle.promise().task = task.get();
    tasks_.push_back(task);
    Coroutine result{std::weak_ptr<RoutineTask>(task)};
    // A routine that never suspends is finished before the caller gets its handle.
    Resume(*task);
    return result;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    task.handle.resume();
    task.running = false;
    // A routine may be stopped from within its own segment; Finish had to spare the running frame
    // then, so this second call destroys it.
    if (task.handle.done() || task.finished) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // Down the chain of awaited routines, each ending with the one that waits for it.
    for (RoutineTask* t = &task; t != nullptr;) {
        t->finished = true;
        if (!t->running && t->handle) {
            t->handle.destroy();
            t->handle = nullptr;
        }
        std::shared_ptr<RoutineTask> inner = t->awaited.lock();
        t = inner != nullptr && !inner->finished ? inner.get() : nullptr;
    }
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    if (auto task = routine.task_.lock()) Finish(*task);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& task : tasks_)
        if (task->owner == owner) Finish(*task);
}

void RoutineScheduler::EndWith(const Component* component) {
    const Lifetime* life = component->lifetime().get();
    for (auto& task : tasks_)
        if (task->owner == component || task->targetLife.get() == life) Finish(*task);
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    const RoutineWait& wait = task.handle.promise().wait;
    const TimeState& clock = Engine::Current().clock();
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return clock.frameCount > wait.frame;
        // The frame test makes even a zero wait begun in frame 10 last until frame 11.
        case RoutineWait::Kind::Seconds: return clock.frameCount > wait.frame && clock.time >= wait.until;
        case RoutineWait::Kind::Realtime: return clock.frameCount > wait.frame && clock.unscaledTime >= wait.until;
        case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::ResumeReady() {
    // Routines started during this pass have run their first segment already.
    size_t n = tasks_.size();
    // Resuming can append to tasks_ and reallocate it, hence the fixed count, the index and the
    // copied pointer.
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineTask> task = tasks_[i];
        if (task->finished) continue;
        // Tested before Ready, so the condition of a routine whose owner has died is not called.
        if (!task->ownerLife->alive || (task->targetLife != nullptr && !task->targetLife->alive)) {
            Finish(*task);
            continue;
        }
        if (Ready(*task)) Resume(*task);
    }
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) {
        if (t->finished && t->handle && !t->running) {
            t->handle.destroy();
            t->handle = nullptr;
        }
        return t->finished && !t->handle;
    });
}

}  // namespace lodestar
