#pragma once

#include "engine/core/geometry.h"

namespace orb::Utils {

/// An exact half goes to the even neighbour.
float RoundFloat(float number, int decimals);
Vector3 RoundVector3(const Vector3& vector, int decimals);
Vector3 ClampVector3(const Vector3& vector, const Vector3& minim, const Vector3& maxim);

constexpr Vector3 vector2ToVector3(const Vector2& v) {
    return {v.x, v.y, 0};
}

/// From the whole line, behind the ray's origin too.
float DistanceToRay(const Vector3& point, const Ray& ray);

float GetBoundsDiagonal(const Bounds& bounds);
bool AreEqualBounds(const Bounds& a, const Bounds& b);
inline Bounds CopyOfBounds(const Bounds& original) {
    return original;
}

/// Turns a box by quarter turns about one axis. When that swaps an odd side with an even one, the centre shifts by
/// half a unit so that the corners stay on the grid.
Bounds Rotate90Bounds(Bounds bounds, const Vector3& toRotate);

}  // namespace orb::Utils
