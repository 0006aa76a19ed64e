#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace orb {

struct Task {
    Handle owner;
    bool stopped = false;
    double due = 0;

    bool IsRunning() const { return !stopped && owner.IsAlive(); }
};

struct RunningRoutine : Task {
    explicit RunningRoutine(Routine routine) : outermost(std::move(routine)) {}
    void Suspend(Routine::Frame frame, const Wait& until);

    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    int suspendedInFrame = 0;
};

/// Runs routines and delayed calls, each in the order in which they were started. Private to the scene module.
class Scheduler {
public:
    TaskHandle Start(Handle owner, Routine routine);
    /// A `period` above 0 repeats the call.
    TaskHandle Call(Handle owner, double delay, double period, Action action);
    void StopRoutines(Handle owner);
    void StopCalls(Handle owner);

    void RunFrame();
    /// Resumes the routines that wait for a step or for the end of the frame.
    void Reach(Wait::Kind point);
    void Clear();

private:
    struct PendingCall : Task {
        double period = 0;
        Action action;
    };

    template <class IsReady>
    void ResumeRoutines(IsReady isReady);
    static void Resume(RunningRoutine& routine);
    void RunCalls();

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<std::shared_ptr<PendingCall>> calls_;
};

}  // namespace orb
