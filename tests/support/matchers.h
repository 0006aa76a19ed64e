/*
 * Makes vectors readable in test failures and compares them by distance.
 */
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace glm {

// Googletest finds PrintTo by argument-dependent lookup, so it has to stand in the vector's own
// namespace.
inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace orb {

/// For EXPECT_TRUE.
inline testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // A distance equal to the tolerance still passes; NaN fails.
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

}  // namespace orb
