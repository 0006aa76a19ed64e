/*
 * Finds the centre that lines up one face or the middle of a box with another box on a single
 * axis; the other two coordinates stay as they were.
 */
#include "level/authoring/box_alignment.h"

namespace orb {

BoxAlignment Mirrored(BoxAlignment alignment) {
    using enum BoxAlignment;
    // Indexed by the enum's value, so the entries must follow its declared order.
    constexpr BoxAlignment kMirrors[] = {None, RightOut, RightIn, Center, LeftIn, LeftOut};
    return kMirrors[static_cast<int>(alignment)];
}

Vector3 AlignmentRule::operator()(const Bounds& align, const Bounds& alignTo) const {
    const float own = align.Extents()[axis];
    Vector3 center = align.center;
    switch (alignment) {
        case BoxAlignment::None: break;
        // With `own` 1 and a target from -2 to 2, LeftOut gives -3 and LeftIn gives -1.
        case BoxAlignment::LeftOut: center[axis] = alignTo.Min()[axis] - own; break;
        case BoxAlignment::LeftIn: center[axis] = alignTo.Min()[axis] + own; break;
        case BoxAlignment::Center: center[axis] = alignTo.center[axis]; break;
        case BoxAlignment::RightIn: center[axis] = alignTo.Max()[axis] - own; break;
        case BoxAlignment::RightOut: center[axis] = alignTo.Max()[axis] + own; break;
    }
    return center;
}

}  // namespace orb
