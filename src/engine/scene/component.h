#pragma once

#include <array>
#include <type_traits>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace orb {

class Collider;
struct Collision;
class SceneObject;
enum class Keep;

/// One behaviour of a scene object. Derive from it, override hooks (publicly), and add it with SceneObject::Add.
///
/// A component *runs* while it is enabled and its object is active in the play scene. An exception from a hook is
/// logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }

    /// Removes this component at the end of the frame (at once in an edit scene).
    void Destroy();
    /// Removes it at once. Its memory lasts until the end of the frame, so it may do this to itself.
    void DestroyNow();

    /// Runs the routine up to its first wait. It stops when the object is deactivated or this is destroyed, and
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls a member function, or any callable, after some game time, even if the object is inactive by then.
    template <class Handler>
    DelayedCall CallAfter(double delay, Handler handler) {
        return CallEvery(delay, 0, std::move(handler));
    }
    template <class Handler>
    DelayedCall CallEvery(double firstDelay, double period, Handler handler) {
        return Schedule(firstDelay, period, BindToThis(std::move(handler)));
    }
    void StopDelayedCalls();

    // Life

    /// Once, when the object is first active, enabled or not. In a template it comes after all is built and wired.
    virtual void OnCreate() {}
    /// Whenever it starts to run. Of what comes to life together, every OnCreate comes before any OnEnable.
    virtual void OnEnable() {}
    /// Once, before its first step, frame or after-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Parents come before children, so a child can still be moved out of harm's way.
    virtual void OnDestroy() {}
    /// Its own object got another parent. Comes in every state, while building too.
    virtual void OnParentChanged(Keep /*kept*/) {}

    // While it runs, in this order. A component that does not override one of these three costs nothing there.

    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}

    // From the physics step, enabled or not

    virtual void OnContactBegin(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactEnd(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // From the application, to the created components of active objects

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

    // In an edit scene, where none of the hooks of play come

    virtual void OnEditFrame() {}
    virtual void OnAfterEditFrame() {}

private:
    friend class PhaseList;
    friend class SceneObject;
    friend class World;

    enum Phase { kStep, kFrame, kAfterFrame, kPhaseCount };
    using Phases = std::array<bool, kPhaseCount>;

    /// A hook that T does not override is still a member of Component.
    template <class T>
    static constexpr Phases PhasesOf() {
        using Inherited = void (Component::*)();
        return {!std::is_same_v<decltype(&T::OnStep), Inherited>, !std::is_same_v<decltype(&T::OnFrame), Inherited>,
                !std::is_same_v<decltype(&T::OnAfterFrame), Inherited>};
    }

    template <class Result, class T>
    Action BindToThis(Result (T::*member)()) {
        return BindHandler<>(static_cast<T*>(this), member);
    }
    static Action BindToThis(Action action) { return action; }
    DelayedCall Schedule(double delay, double period, Action action);

    SceneObject* object_ = nullptr;
    Phases phases_{};
    std::array<int, kPhaseCount> phaseSlots_{-1, -1, -1};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool hasRoutines_ = false;
    bool dying_ = false;
};

}  // namespace orb
