#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace orb {

/// What a Tween is a handle to. Private to the animation module.
class TweenState {
public:
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && target.IsAlive(); }
    bool IsComplete() const { return complete_; }
    /// Delay and loops included; an endless tween counts one loop.
    double TotalDuration() const { return delay + duration * std::max(loops, 1); }

    /// Shows the tween as it is at that time since it was made, with the callbacks that fall due.
    void Seek(double time);
    void AddStep(double start, std::shared_ptr<TweenState> tween);

    Handle target;
    std::string id;
    Action begin;
    std::function<void(float)> show;
    Action onStart, onUpdate, onLoop, onComplete;

    double duration = 0;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< In place of `ease` unless empty.

    double elapsed = 0;
    double lastAppendedAt = 0;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool isStep = false;  ///< Played by a sequence, not by itself.

private:
    void Call(const Action& callback) const;
    void Start();
    void FinishLoop();
    void Show(double progress);
    void ShowSteps(double time);
    void Rewind();

    std::vector<Step> steps_;
    int loop_ = 0;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace orb
