/*
 * Implements the scalar, vector, rotation and matrix helpers on top of glm. Much of it guards
 * degenerate input: directions too short to normalise become zero, and rotations built from them
 * fall back to the identity or another defined turn. Angles enter and leave in degrees and become
 * radians only around trigonometric calls. Rotations are expected to be of unit length, which the
 * blending functions restore with Normalized.
 */
#include "engine/core/math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace orb {
namespace {

constexpr float kShortestDirection = 1e-5f;

/// Rounding noise must not turn 0 into 359.99999, or 90 into 89.99999: callers test for right angles.
float TidyAngle(double radians) {
    constexpr double kStepsPerDegree = 1e4;
    const double degrees = std::round(glm::degrees(radians) * kStepsPerDegree) / kStepsPerDegree;
    // Repeat comes after the rounding, so -90 becomes 270 and a rounded 360 becomes 0.
    return Repeat(static_cast<float>(degrees), 360);
}

Vector3 AnyPerpendicular(const Vector3& unit) {
    // A cross product with a nearly parallel vector has almost no length, so the helper axis
    // changes to up when `unit` is close to z.
    return Normalized(cross(std::abs(unit.z) < 0.9f ? kForward : kUp, unit));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Also works when `from` is the larger: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // floor rounds down for negatives too: -90 over 360 gives -1, and -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the subtraction can round up to `length` itself, which must become
    // 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 = -160 wraps to 200, less 180 is 20. An exact half turn comes out
    // as -180.
    return Repeat(to - from + 180, 360) - 180;
}

Vector3 Normalized(const Vector3& v) {
    const float size = length(v);
    return size > kShortestDirection ? v / size : kZero;
}

Vector2 Normalized(const Vector2& v) {
    return Vector2(Normalized(Vector3(v, 0)));
}

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    return LengthSquared(a - b) < Square(kShortestDirection);
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const float gap = distance(from, to);
    // The test for a zero gap matters when `maxStep` is negative, where the first test fails and
    // the division would be by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

Vector3 Project(const Vector3& v, const Vector3& direction) {
    const Vector3 unit = Normalized(direction);
    return unit * dot(v, unit);
}

float Angle(const Vector3& a, const Vector3& b) {
    const float lengths = length(a) * length(b);
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quaternion Euler(const Vector3& angles) {
    // The rightmost factor acts first.
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // The columns are the turned x, y and z axes. Doubles keep the angles accurate enough for
    // TidyAngle to round.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis. It is never negative, so pitch stays within 90
    // degrees of level: 0..90, or 270..360 after wrapping.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = TidyAngle(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-5) return {pitch, TidyAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, TidyAngle(std::atan2(axes[2].x, axes[2].z)), TidyAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? Quaternion{} : glm::angleAxis(Radians(angle), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return {};
    const Vector3 x = Normalized(cross(up, z));
    // `forward` runs along `up`, so no sideways axis follows from them; any turn that brings z
    // onto it will do.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = dot(a, b);
    // For opposite directions the sum below is nearly a zero quaternion. Any perpendicular axis
    // serves for a half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // 1 + cosine and the cross product are in the ratio of the half angle's cosine and sine. At 90
    // degrees both have length 1, and normalising gives 0.707 each, a half angle of 45.
    return Normalized(Quaternion(1 + cosine, cross(a, b)));
}

Quaternion Inverse(const Quaternion& rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quaternion Normalized(const Quaternion& rotation) {
    const float size = glm::length(rotation);
    return size < std::numeric_limits<float>::min() ? Quaternion{} : rotation / size;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative takes the shorter arc.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
    const float angle = Angle(from, to);
    // Returns `to` itself once within reach, so repeated steps land exactly on it.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // Taking w without its sign measures the shorter way round, so the result lies in 0..180.
    // atan2 stays accurate for tiny turns, where acos would not.
    return Degrees(2 * std::atan2(length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, which are the columns, applies scale before rotation.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) {
    return glm::inverse(matrix);
}

}  // namespace orb
