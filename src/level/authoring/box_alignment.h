#pragma once

#include "engine/core/geometry.h"

namespace orb {

/// Where a box goes against another, along one of the world's axes. Left is the low side and right the high one;
/// "out" touches that face from outside and "in" is flush with it inside.
enum class BoxAlignment { None, LeftOut, LeftIn, Center, RightIn, RightOut };

/// Swaps left and right.
BoxAlignment Mirrored(BoxAlignment alignment);

struct AlignmentRule {
    int axis;
    BoxAlignment alignment;

    /// The centre that `align` has once it is placed against `alignTo`.
    Vector3 operator()(const Bounds& align, const Bounds& alignTo) const;
};

namespace Utils {

inline constexpr AlignmentRule GetPositionAlignXLeftOut{0, BoxAlignment::LeftOut};
inline constexpr AlignmentRule GetPositionAlignXLeftIn{0, BoxAlignment::LeftIn};
inline constexpr AlignmentRule GetPositionAlignXCenter{0, BoxAlignment::Center};
inline constexpr AlignmentRule GetPositionAlignXRightIn{0, BoxAlignment::RightIn};
inline constexpr AlignmentRule GetPositionAlignXRightOut{0, BoxAlignment::RightOut};
inline constexpr AlignmentRule GetPositionAlignYLeftOut{1, BoxAlignment::LeftOut};
inline constexpr AlignmentRule GetPositionAlignYLeftIn{1, BoxAlignment::LeftIn};
inline constexpr AlignmentRule GetPositionAlignYCenter{1, BoxAlignment::Center};
inline constexpr AlignmentRule GetPositionAlignYRightIn{1, BoxAlignment::RightIn};
inline constexpr AlignmentRule GetPositionAlignYRightOut{1, BoxAlignment::RightOut};
inline constexpr AlignmentRule GetPositionAlignZLeftOut{2, BoxAlignment::LeftOut};
inline constexpr AlignmentRule GetPositionAlignZLeftIn{2, BoxAlignment::LeftIn};
inline constexpr AlignmentRule GetPositionAlignZCenter{2, BoxAlignment::Center};
inline constexpr AlignmentRule GetPositionAlignZRightIn{2, BoxAlignment::RightIn};
inline constexpr AlignmentRule GetPositionAlignZRightOut{2, BoxAlignment::RightOut};

}  // namespace Utils
}  // namespace orb
