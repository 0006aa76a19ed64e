/*
 * Rounds, clamps and compares numbers, vectors and boxes, and turns boxes by quarter turns.
 * RoundFloat carries the vector rounding and also the parity test for turned boxes, where small
 * errors left by the rotation would upset an exact comparison.
 */
#include "foundation/utils/numbers.h"

#include <cmath>

namespace orb::Utils {
namespace {

/// Moves the centre on two axes: forwards when the box is narrower along the first, else backwards.
void KeepOnGrid(Bounds& bounds, int first, int second) {
    // The sum is odd only when one side is odd and the other even: 2 and 3 give 5 and shift the
    // centre, 2 and 4 give 6 and do not.
    if (std::fmod(RoundFloat(bounds.size[first] + bounds.size[second], 0), 2.0f) != 1) return;
    const float shift = bounds.size[first] < bounds.size[second] ? 0.5f : -0.5f;
    bounds.center[first] += shift;
    bounds.center[second] += shift;
}

}  // namespace

float RoundFloat(float number, int decimals) {
    const float factor = std::pow(10.0f, static_cast<float>(decimals));
    return std::nearbyint(number * factor) / factor;
}

Vector3 RoundVector3(const Vector3& vector, int decimals) {
    return {RoundFloat(vector.x, decimals), RoundFloat(vector.y, decimals), RoundFloat(vector.z, decimals)};
}

Vector3 ClampVector3(const Vector3& vector, const Vector3& minim, const Vector3& maxim) {
    const auto clamp = [&](int i) { return vector[i] < minim[i] ? minim[i] : std::min(vector[i], maxim[i]); };
    return {clamp(0), clamp(1), clamp(2)};
}

float DistanceToRay(const Vector3& point, const Ray& ray) {
    // The cross product's length is the distance times the direction's length, so the direction
    // need not be normalised, only non-zero.
    return length(cross(point - ray.origin, ray.direction)) / length(ray.direction);
}

float GetBoundsDiagonal(const Bounds& bounds) {
    return length(bounds.size);
}

bool AreEqualBounds(const Bounds& a, const Bounds& b) {
    return NearlyEqual(a.center, b.center) && NearlyEqual(a.size, b.size);
}

Bounds Rotate90Bounds(Bounds bounds, const Vector3& toRotate) {
    enum { x, y, z };
    // Turning can make components negative, hence abs. KeepOnGrid reads the sides as they are
    // after the turn, so this comes first.
    bounds.size = glm::abs(Euler(toRotate) * bounds.size);
    const Vector3 axis = Normalized(toRotate);
    if (axis.x != 0) {
        KeepOnGrid(bounds, y, z);
    } else if (axis.y != 0) {
        KeepOnGrid(bounds, z, x);
    } else if (axis.z != 0) {
        KeepOnGrid(bounds, y, x);
    }
    return bounds;
}

}  // namespace orb::Utils
