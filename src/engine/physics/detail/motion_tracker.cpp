/*
 * Works out an object's velocity from the poses seen in frames and steps, and plans from it where
 * each step starts and ends.
 */
#include "engine/physics/detail/motion_tracker.h"

#include <utility>

namespace orb::physics {
namespace {

/// Anything faster was put somewhere else, not moved there.
constexpr float kMaxSpeed = 100;
constexpr float kMaxTurnRate = 60;

bool IsPlausible(const Twist& twist) {
    return twist.linear.length() <= kMaxSpeed && twist.angular.length() <= kMaxTurnRate;
}

}  // namespace

void MotionTracker::Reset(const Pose& pose) {
    *this = {};
    seen_ = previousEnd_ = start_ = end_ = pose;
}

void MotionTracker::ExpectMoveFrom(const Pose& pose) {
    seen_ = pose;
    frames_ = {};
    steps_.changing = true;
    still_ = false;
}

void MotionTracker::See(Source& source, const Pose& pose, float seconds) {
    if (pose == seen_) return SeeUnmoved(source, seconds);
    // The first change after a rest gives no velocity, only later ones do. Moving 0.5 units in
    // 0.02 s is a speed of 25 and counts; 3 units would be 150 and counts as a jump.
    const Twist velocity = source.changing && seconds > 0 ? Twist::Between(seen_, pose, seconds) : Twist{};
    source = {.changing = true, .velocity = IsPlausible(velocity) ? velocity : Twist{}};
    seen_ = pose;
    still_ = false;
}

void MotionTracker::PlanStep(float seconds, float lead) {
    if (still_) return;
    const Pose end = frames_.velocity.Advance(seen_, lead);
    still_ = end == end_ && !frames_.changing && !steps_.changing;
    velocity_ = frames_.velocity + steps_.velocity;
    previousEnd_ = std::exchange(end_, end);
    // Worked back from the end, so that the step's velocity lands exactly on end_.
    start_ = velocity_.Advance(end_, -seconds);
}

}  // namespace orb::physics
