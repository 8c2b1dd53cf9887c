/*
 * Ties coroutine suspension to the engine's routine scheduler. Each awaitable leaves a wait record
 * in the suspended routine's promise: a kind, plus the frame, deadline or condition that goes with
 * it. A Routine owns its coroutine frame until it is awaited and hands it to the scheduler, while
 * a Coroutine only watches a task through a weak reference.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineTask.h"

#include <exception>

namespace lodestar {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing recovers the exception's type. Both handlers log and swallow it, so it does not
    // reach whoever resumed the routine.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame is freed before the new one is taken, and other is emptied so that a frame
        // is not destroyed twice.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) {
    // Release gives the frame up to the scheduler, which starts it as a nested part of the
    // caller's task.
    Coroutine child = Engine::Current().routines().StartNested(caller.promise().task, Release());
    if (!child.isRunning()) return false;  // finished in its first segment: carry on at once
    child.await_suspend(caller);
    return true;
}

bool Coroutine::isRunning() const {
    auto task = task_.lock();
    // A task that no longer exists counts as finished.
    return task != nullptr && !task->finished;
}

void Coroutine::await_suspend(Routine::Handle caller) const {
    auto& wait = caller.promise().wait;
    wait.kind = RoutineWait::Kind::Until;
    // Captures the weak pointer instead of this, because the Coroutine may be gone before the
    // check runs, like the local child in Routine::await_suspend.
    wait.condition = [task = task_] {
        auto t = task.lock();
        return t == nullptr || t->finished;
    };
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const TimeState& clock = Engine::Current().clock();
    auto& wait = h.promise().wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.frame = clock.frameCount;
    // Stored as a point in time, not a duration: 3 seconds requested at time 12 gives 15.
    wait.until = clock.time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    const TimeState& clock = Engine::Current().clock();
    auto& wait = h.promise().wait;
    wait.kind = RoutineWait::Kind::Realtime;
    wait.frame = clock.frameCount;
    // Measured on unscaledTime, so it must be compared with that clock and not with time.
    wait.until = clock.unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& wait = h.promise().wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    // Records the frame of suspension, so that a later frame can be told from this one.
    wait.frame = Engine::Current().clock().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& wait = h.promise().wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = condition;
}

}  // namespace lodestar
