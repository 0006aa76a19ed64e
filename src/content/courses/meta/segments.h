#pragma once

#include "content/courses/course_file.h"
#include "content/courses/meta/paver.h"

/// The kinds of segment in a ready-made map's file. Each reads its own fields and lays its road, what stands on it
/// and its stretch of the line; docs/courses.md lists them.
namespace orb::maps {

using Builder = void(Paver& paver, CourseFields& fields);

Builder LayStart, LayCheckpoint, LayFinish, LayMultipliers, LayPortal, LayOffer;
Builder LayRoad, LayBend, LaySnake, LayHills, LayRails, LayFork, LayLedges, LayStairs, LayTunnel;
Builder LayGap, LayRamp, LayTrampoline;
Builder LayHammers, LayWreckers, LaySaws, LayPistons;
Builder LaySweeper, LayWindmill, LayPropeller, LayTurntable, LayRoller;
Builder LayFerry, LaySlider, LayBelt, LaySeesaw, LayFragile;
Builder LayPosts, LayGates, LayBoxes, LayPins, LayCrates;

/// "coins" and "key": puts them along the line from `from` to its end.
void PutPickups(Paver& paver, CourseFields& fields, float from);

inline constexpr Limits kLengths{2, 400};
inline constexpr Limits kCounts{1, 12};

/// "side": -1 for "left", which is the default, and 1 for "right".
inline float ReadSide(CourseFields& fields) {
    return fields.Choice("side", {"left", "right"}, 0) == 0 ? -1 : 1;
}

/// From `side` to the other side and back, reaching each `spacing` apart and the first at `spacing`, for `count` times.
Lane Zigzag(float side, float spacing, int count);

}  // namespace orb::maps
