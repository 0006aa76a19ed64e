#pragma once

#include "engine/physics/detail/pose.h"

namespace orb::physics {

/// Turns the poses that game code gives an object into the steady motion that the simulation needs.
///
/// A single change of pose is a teleport; a pose that keeps changing has a velocity. Changes made by frames and by
/// steps are timed apart, because 60 Hz motion read at 50 Hz would stutter and toss whatever rides on it.
class MotionTracker {
public:
    /// Puts the object at rest at `pose`.
    void Reset(const Pose& pose);

    /// The pose that a frame of `seconds` left behind.
    void SeeAfterFrame(const Pose& pose, float seconds) { See(frames_, pose, seconds); }
    /// The pose that the hooks of a step of `seconds` left behind.
    void SeeAfterStepHooks(const Pose& pose, float seconds) { See(steps_, pose, seconds); }
    /// The same, for an object that is known to be where it was last seen, which spares reading its pose.
    void SeeUnmovedAfterFrame(float seconds) { SeeUnmoved(frames_, seconds); }
    void SeeUnmovedAfterStepHooks(float seconds) { SeeUnmoved(steps_, seconds); }
    /// Makes the next change seen after step hooks a motion from `pose`, even if it is the only one.
    void ExpectMoveFrom(const Pose& pose);

    /// Fixes the path for a step that ends `lead` seconds after the last frame.
    void PlanStep(float seconds, float lead);

    /// Where the step before ended. It differs from Start by a teleport, or by a change of pace between two frames.
    const Pose& PreviousEnd() const { return previousEnd_; }
    const Pose& Start() const { return start_; }
    const Pose& End() const { return end_; }
    const Twist& Velocity() const { return velocity_; }

    /// True when the last planned step left the object where it was and nothing has been seen since.
    bool IsStill() const { return still_; }

private:
    struct Source {
        bool changing = false;
        Twist velocity;
    };

    void See(Source& source, const Pose& pose, float seconds);
    static void SeeUnmoved(Source& source, float seconds) {
        if (seconds > 0) source = {};
    }

    Pose seen_, previousEnd_, start_, end_;
    Source frames_, steps_;
    Twist velocity_;
    bool still_ = true;
};

}  // namespace orb::physics
