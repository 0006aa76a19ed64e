#pragma once

#include <optional>

namespace orb {

/// The least swing from `heading`, in steps of `step` degrees and at most `most`, to a heading that `fits`: none
/// first, then each swing to the `firstSide` (1 clockwise, -1 counter-clockwise) before the other. The camera swings
/// this way to keep the eye in the open, the landing in the picture, or the road ahead of a ball at rest.
template <typename Fits>
std::optional<float> NearestSwing(float heading, float step, float most, float firstSide, const Fits& fits) {
    if (fits(heading)) return 0.0f;
    for (float swing = step; swing <= most; swing += step) {
        for (const float side : {firstSide, -firstSide}) {
            if (fits(heading + side * swing)) return side * swing;
        }
    }
    return std::nullopt;
}

}  // namespace orb
