/*
 * Runs routines and delayed calls for their owners. Start takes a routine to its first wait; later
 * RunFrame resumes those whose time or condition has come, and Reach those waiting for a given
 * point. Stopping just marks a task, and RunFrame drops ended ones after both passes, so a running
 * task may start or stop others.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

/// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
constexpr double kTimeSlack = 1e-5;

// With `due` at 1.0, a clock at 0.999995 already counts.
bool HasCome(double due, double now) {
    return now >= due - kTimeSlack;
}

// A wait begun in this frame lasts into a later one, even if it is for 0 seconds. Kinds that reach
// the default are left to Reach.
bool IsDueThisFrame(const RunningRoutine& routine) {
    if (routine.suspendedInFrame == Time::FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::GameTime: return HasCome(routine.due, Time::Now());
        case Wait::Kind::RealTime: return HasCome(routine.due, Time::Real());
        case Wait::Kind::Condition: return routine.wait.condition();
        default: return false;
    }
}

void StopOwnedBy(Handle owner, const auto& tasks) {
    for (const auto& task : tasks) task->stopped |= task->owner == owner;
}

void RemoveEnded(auto& tasks) {
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace

void RunningRoutine::Suspend(Routine::Frame frame, const Wait& until) {
    innermost = frame;
    wait = until;
    due = until.seconds + (until.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now());
    suspendedInFrame = Time::FrameCount();
}

TaskHandle Scheduler::Start(Handle owner, Routine routine) {
    const auto running = routines_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
    running->owner = owner;
    running->innermost = running->outermost.frame_;
    running->innermost.promise().running = running.get();
    Guarded("In a routine", [&] { Resume(*running); });
    return TaskHandle(running);
}

TaskHandle Scheduler::Call(Handle owner, double delay, double period, Action action) {
    const Task task{.owner = owner, .due = Time::Now() + delay};
    return TaskHandle(calls_.emplace_back(std::make_shared<PendingCall>(PendingCall{task, period, std::move(action)})));
}

void Scheduler::StopRoutines(Handle owner) {
    StopOwnedBy(owner, routines_);
}

void Scheduler::StopCalls(Handle owner) {
    StopOwnedBy(owner, calls_);
}

void Scheduler::RunFrame() {
    ResumeRoutines(IsDueThisFrame);
    RunCalls();
    RemoveEnded(routines_);
    RemoveEnded(calls_);
}

// There is no frame check here, so a routine can wait for the same point twice within one frame.
void Scheduler::Reach(Wait::Kind point) {
    ResumeRoutines([point](const RunningRoutine& routine) { return routine.wait.kind == point; });
}

void Scheduler::Clear() {
    routines_.clear();
    calls_.clear();
}

template <class IsReady>
void Scheduler::ResumeRoutines(IsReady isReady) {
    // The count is taken first, so routines started during the pass are not visited in it.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        try {
            if (routine.IsRunning() && isReady(routine)) Resume(routine);
        } catch (const std::exception& error) {
            routine.stopped = true;
            Log::Error("In a routine: {}", error.what());
        }
    }
}

void Scheduler::Resume(RunningRoutine& routine) {
    routine.innermost.resume();
    if (!routine.outermost.frame_.done()) return;
    routine.stopped = true;
    routine.outermost.await_resume();
}

void Scheduler::RunCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        PendingCall& call = *calls_[i];
        if (!call.IsRunning() || !HasCome(call.due, Time::Now())) continue;
        // Counted from the due time, so lateness does not add up: due at 1.0 with period 0.5, run
        // at 1.02, it is next due at 1.5. Both fields change before the action, so a StopCalls
        // inside it holds.
        call.due += call.period;
        call.stopped = call.period <= 0;
        Guarded("In a delayed call", call.action);
    }
}

}  // namespace orb
