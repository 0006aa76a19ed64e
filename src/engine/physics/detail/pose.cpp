/*
 * Converts between pairs of poses and the steady twist that joins them.
 */
#include "engine/physics/detail/pose.h"

#include <cmath>

namespace orb::physics {

Twist Twist::Between(const Pose& from, const Pose& to, float seconds) {
    Twist twist{.linear = (to.position - from.position) / seconds};
    if (from.rotation == to.rotation) return twist;

    btQuaternion turn = to.rotation * from.rotation.inverse();
    // A negative w means a turn of more than 180 degrees; the negated quaternion is the same
    // rotation, so 270 degrees become 90 the other way.
    if (turn.w() < 0) turn = -turn;
    const btVector3 axis(turn.x(), turn.y(), turn.z());
    // The arc cosine of w would lose most of a slow turn to rounding.
    if (const float sine = axis.length(); sine > 0) {
        twist.angular = axis * (2 * std::atan2(sine, turn.w()) / (sine * seconds));
    }
    return twist;
}

Pose Twist::Advance(const Pose& pose, float seconds) const {
    Pose result{pose.position + linear * seconds, pose.rotation};
    // The axis constructor divides by the axis length, so a zero rate must not reach it.
    if (const float rate = angular.length(); rate > 0) {
        result.rotation = btQuaternion(angular, rate * seconds) * pose.rotation;
    }
    return result;
}

}  // namespace orb::physics
