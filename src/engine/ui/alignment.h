#pragma once

#include "engine/core/math.h"

namespace orb {

/// Nine places in a rectangle, row by row from the top.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place in fractions of the rectangle, from its bottom-left corner.
inline Vector2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

/// Indexes a `Vector2`.
enum UiAxis { kHorizontal, kVertical };

/// Distances inwards from the four edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    Vector2 BottomLeft() const { return {left, bottom}; }
    Vector2 TopRight() const { return {right, top}; }
    /// What the padding takes of the width and of the height.
    Vector2 Total() const { return BottomLeft() + TopRight(); }
};

}  // namespace orb
