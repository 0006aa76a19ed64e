#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/event.h"

namespace orb {

class SceneObject;

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;  ///< Of the way to this key from the one before.
};

/// At least one, in order of time.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyframed tracks and events, played by an Animator. It lasts until its last key or event. A track whose target
/// is gone is passed over.
class AnimationClip {
public:
    /// Any value that a tween can blend; a bool switches at each key.
    template <class T, class Setter>
    AnimationClip& Track(const Tracked* target, Setter set, Keyframes<T> keys) {
        LastAtLeast(keys.at(keys.size() - 1).time);
        tracks_.push_back({target->GetHandle(), [set, keys = std::move(keys)](float t) { set(ValueAt(keys, t)); }});
        return *this;
    }

    // The local pose of an object, and its own switch
    AnimationClip& Position(SceneObject& object, Keyframes<Vector3> keys);
    AnimationClip& Angles(SceneObject& object, Keyframes<Vector3> keys);
    /// About z, as things on a screen turn.
    AnimationClip& Roll(SceneObject& object, Keyframes<float> keys);
    AnimationClip& Scale(SceneObject& object, Keyframes<float> keys);
    AnimationClip& Stretch(SceneObject& object, Keyframes<Vector3> keys);
    AnimationClip& Active(SceneObject& object, Keyframes<bool> keys);

    /// Calls a member function of `owner`, or any callable, each time that play passes `time`.
    template <class Owner, class Handler>
    AnimationClip& EventAt(float time, Owner* owner, Handler handler) {
        AddCue({time, owner->GetHandle(), BindHandler<>(owner, std::move(handler))});
        return *this;
    }

    AnimationClip& LastAtLeast(float seconds);
    AnimationClip& Looping();
    /// The state that its animator goes on to when this ends.
    AnimationClip& Then(std::string state);

    float Length() const { return length_; }
    void Show(float time) const;

private:
    friend class Animator;

    struct BoundTrack {
        Handle target;
        std::function<void(float)> show;
    };
    struct Cue {
        float time;
        Handle owner;
        Action action;
    };

    template <class T>
    static T ValueAt(const Keyframes<T>& keys, float time) {
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0) return keys.front().value;
        const Keyframe<T>& from = keys[next - 1];
        if constexpr (!std::is_same_v<T, bool>) {
            if (next == keys.size()) return from.value;
            const Keyframe<T>& to = keys[next];
            return Tween::Blend(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
        }
        return from.value;
    }

    void AddCue(Cue cue);

    std::vector<BoundTrack> tracks_;
    std::vector<Cue> cues_;
    std::string next_;
    float length_ = 0;
    bool looping_ = false;
};

}  // namespace orb
