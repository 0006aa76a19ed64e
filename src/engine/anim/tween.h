#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/ease.h"
#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace orb {

class TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A change over time. It plays from the moment it is made, eased out-quad and in game time unless told otherwise,
/// and ends with its target. This is only a handle: dropping it leaves the tween running, and once the tween has
/// ended every call here does nothing. For moving, turning and scaling objects, see object_tweens.h.
class Tween {
public:
    Tween() = default;

    /// Calls `begin` once, when the delay is over, and from then on `show` with the eased progress from 0 to 1.
    static Tween Progress(const Tracked* target, float duration, std::function<void(float)> show, Action begin = {});

    /// From whatever `get` gives when the tween begins. T is a number, a vector, a colour or a rotation.
    template <class T, class Getter, class Setter>
    static Tween To(const Tracked* target, Getter get, Setter set, T to, float duration) {
        const auto from = std::make_shared<T>();
        return Progress(
            target, duration, [=](float t) { set(Blend(*from, to, t)); }, [=] { *from = get(); });
    }
    template <class T, class Setter>
    static Tween FromTo(const Tracked* target, Setter set, T from, T to, float duration) {
        return Progress(target, duration, [=](float t) { set(Blend(from, to, t)); });
    }

    /// Exactly `to` at 1.
    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return t == 1 ? to : Slerp(from, to, t);
        } else {
            return t == 1 ? to : Lerp(from, to, t);
        }
    }

    /// Kills the tweens and sequences made with that target; a step of a sequence goes only with its sequence.
    static void KillAll(const Tracked* target);
    static void KillId(std::string_view id);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or kForever. Each way of a yoyo counts as one.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs in real time, so through a pause too.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetId(std::string id) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of each loop.
    Tween OnLoop(Action action) const;
    /// Not when it is killed.
    Tween OnComplete(Action action) const;

    /// Made and not yet completed or killed.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end, with the callbacks on the way. An endless one is killed.
    void Complete() const;

protected:
    friend class Sequence;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state_;
};

/// Tweens, pauses and calls on one time line, itself a tween with a linear ease. Fill it in the frame in which it is
/// made, and set a step up before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked* target);

    /// After everything so far.
    Sequence Append(const Tween& step) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float time, const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

}  // namespace orb
