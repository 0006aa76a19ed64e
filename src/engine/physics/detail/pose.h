#pragma once

#include <LinearMath/btTransform.h>

namespace orb::physics {

/// A position and a rotation. Unlike btTransform it keeps the quaternion, so poses can be compared exactly.
struct Pose {
    btVector3 position{0, 0, 0};
    btQuaternion rotation{0, 0, 0, 1};

    static Pose Of(const btTransform& transform) { return {transform.getOrigin(), transform.getRotation()}; }
    btTransform Transform() const { return btTransform(rotation, position); }

    Pose Inverse() const { return {quatRotate(rotation.inverse(), -position), rotation.inverse()}; }
    Pose operator*(const Pose& local) const {
        return {position + quatRotate(rotation, local.position), rotation * local.rotation};
    }
    bool operator==(const Pose& other) const { return position == other.position && rotation == other.rotation; }
};

/// How fast a pose changes, in world axes.
struct Twist {
    btVector3 linear{0, 0, 0};
    btVector3 angular{0, 0, 0};

    /// The twist that leads from one pose to another in `seconds`, the short way round.
    static Twist Between(const Pose& from, const Pose& to, float seconds);

    /// Where `pose` is after `seconds`, which may be negative.
    Pose Advance(const Pose& pose, float seconds) const;

    Twist operator+(const Twist& other) const { return {linear + other.linear, angular + other.angular}; }
    bool IsZero() const { return linear.isZero() && angular.isZero(); }
};

}  // namespace orb::physics
