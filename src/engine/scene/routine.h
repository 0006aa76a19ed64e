#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace orb {

struct RunningRoutine;

/// What a suspended routine waits for. Await one of the types below.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, Step };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    std::function<bool()> condition;
};

/// A coroutine that runs over several frames; start it with Component::StartRoutine, or await it in another.
///
/// Write routines as functions that take their arguments by value: a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    /// Passes on what the routine threw.
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class Awaitable {
public:
    bool await_ready() const { return wait_.condition && wait_.condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

protected:
    explicit Awaitable(Wait::Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : wait_{kind, seconds, std::move(condition)} {}

private:
    Wait wait_;
};

/// Game time, which a pause stretches. It lasts at least until the next frame.
struct Seconds : Awaitable {
    explicit Seconds(double seconds) : Awaitable(Wait::Kind::GameTime, seconds) {}
};
struct RealSeconds : Awaitable {
    explicit RealSeconds(double seconds) : Awaitable(Wait::Kind::RealTime, seconds) {}
};
struct NextFrame : Awaitable {
    NextFrame() : Awaitable(Wait::Kind::GameTime) {}
};
/// After this frame's drawing, before its deferred destruction.
struct EndOfFrame : Awaitable {
    EndOfFrame() : Awaitable(Wait::Kind::EndOfFrame) {}
};
/// After the next physics step.
struct NextStep : Awaitable {
    NextStep() : Awaitable(Wait::Kind::Step) {}
};
/// Tested now, and then once a frame.
struct Until : Awaitable {
    explicit Until(std::function<bool()> condition) : Awaitable(Wait::Kind::Condition, 0, std::move(condition)) {}
};

struct Task;

/// A started routine or a delayed call. Dropping the handle leaves it running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Task> task_;
};

using RoutineHandle = TaskHandle;
using DelayedCall = TaskHandle;

}  // namespace orb
