#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace orb {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< The identity unless given a value; `rotation * vector` turns a vector.
using Matrix4 = glm::mat4;     ///< The identity unless given a value.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Numbers

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Square(float value) {
    return value * value;
}
/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
/// Blends numbers, vectors or colours. A `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}
/// Where `value` lies between `from` (0) and `to` (1), held to that range.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0 <= result < length, for negative values too.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

// Vectors

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline float LengthSquared(const Vector3& v) {
    return dot(v, v);
}
/// The vector with its height dropped.
constexpr Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}
/// Unit length, or zero when the vector is too short (1e-5) to have a direction.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
/// True when the two are less than 1e-5 apart.
bool NearlyEqual(const Vector3& a, const Vector3& b);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
/// The part of `v` that lies along `direction`.
Vector3 Project(const Vector3& v, const Vector3& direction);
/// In 0..180; 0 when either has no direction.
float Angle(const Vector3& a, const Vector3& b);

// Rotations

/// Turns about z, then x, then y.
Quaternion Euler(const Vector3& angles);
Quaternion Euler(float x, float y, float z);
/// The angles that give this rotation, each in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float angle, const Vector3& axis);
/// Points z along `forward` and y as near to `up` as it can; the identity when `forward` is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Inverse(const Quaternion& rotation);
/// Unit length, or the identity when it has no length.
Quaternion Normalized(const Quaternion& rotation);
/// Blends along the shorter arc; cheaper than Slerp, at an uneven pace.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle);
float Angle(const Quaternion& a, const Quaternion& b);

// Matrices

/// Scales, then turns, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation = {}, const Vector3& scale = kOne);
Matrix4 Inverse(const Matrix4& matrix);
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1));
}
inline Vector3 TransformVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0));
}

}  // namespace orb
