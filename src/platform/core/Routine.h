#pragma once

#include "platform/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace lodestar {

class Component;
struct RoutineTask;

// What a suspended routine waits for before its next segment.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Realtime, Until };
    Kind kind = Kind::NextFrame;
    int64_t frame = 0;    // frame in which the wait began; time waits resume on a later frame
    double until = 0.0;   // game time (Seconds) or unscaled time (Realtime) to resume at
    std::function<bool()> condition;
};

// A resumable sequence owned by a component: write a member function returning Routine and start it with
// Component::StartCoroutine. Keep lambdas that are routines capture-free: the lambda object dies first.
// A routine that is a member of another engine object (the generator starting the serializer's load)
// ends with that object too: it runs on its members.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineTask* task = nullptr;
        std::shared_ptr<Lifetime> targetLife;  // the object whose member this is, if any

        promise_type() = default;
        // A member function's first argument is its object.
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, const Args&...) : targetLife(self.lifetime()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine starts it under the same owner and resumes the caller once it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Handle to a started routine, for StopCoroutine and for awaiting it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool isRunning() const;

    bool await_ready() const noexcept { return !isRunning(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineTask> task_;
};

// Waits in scaled game time; at least until the next frame.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits in unscaled time; at least until the next frame.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine pass.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace lodestar
