#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace orb {

/// Runs work in the frame on behalf of code that is no component, or that is in the middle of a provider's report.
class KavoGo final : public Component {
public:
    /// The latest to be created. Without one it is made, on an object that outlives scene loads.
    static KavoGo& Instance();
    static RoutineHandle SStartResumable(Routine routine) { return Instance().StartRoutine(std::move(routine)); }

    /// Queued actions run in order in the next frame hook, together with those that they queue.
    void InvokeOnMainThread(Action action);
    /// `delay` is game time.
    void InvokeDelay(Action action, float delay);

    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    static inline Ref<KavoGo> instance;
    std::deque<Action> mainThreadActions;
};

}  // namespace orb
