/*
 * Hands control between nested routines, and gives handles that do not keep their task alive.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace orb {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    // An awaited routine goes back to its caller; an outermost one has none, and control returns
    // to whoever resumed it.
    if (const Frame caller = frame.promise().caller) return caller;
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame_.promise().caller = caller;
    // Shared down the chain, so a wait in the inner routine suspends the same RunningRoutine.
    frame_.promise().running = caller.promise().running;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Awaitable::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Suspend(frame, wait_);
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() {
    if (const auto task = task_.lock()) task->stopped = true;
}

}  // namespace orb
