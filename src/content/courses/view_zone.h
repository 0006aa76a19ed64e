#pragma once

#include <initializer_list>

#include "engine/core/math.h"

namespace orb {

/// Where a fixed camera view goes, in the space that its places are given in.
struct ViewZone {
    Vector3 middle;
    Vector3 size;
    Quaternion facing;  ///< Its forward is the way that the camera looks.
};

/// A zone about some places on a road, over which the camera should look along `way`: a box turned to `way`, with room
/// about them for a ball that is thrown about. A way that climbs, as a lift's does, tips the camera up along it. The
/// camera takes the zone's forward, or its back for a ball that comes in ahead of its middle, so the ball must come in
/// at its back. It stops a little short at either end, so that a ball leaves one zone before it enters the next.
ViewZone FixedViewOver(std::initializer_list<Vector3> places, const Vector3& way);

}  // namespace orb
