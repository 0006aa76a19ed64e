#pragma once

#include "content/courses/arena/track.h"
#include "content/courses/course_file.h"

/// The kinds of segment and of prop in an arena level's file. Each reads its own fields and lays its pieces and its
/// stretch of the line; docs/courses.md lists them.
namespace orb::arena {

using Builder = void(Track& track, CourseFields& fields);

Builder LayStart, LayFinish, LayCheckpoint, LayFloor, LayLeft, LayRight, LaySlope, LayRails, LayPipe;
Builder LayGap, LayRamp, LayTrampoline;
Builder LayBelt, LayFerry, LaySlider, LaySeesaw, LayDrawbridge, LayFragile, LayRoller;
Builder LaySpinner, LayWindmill, LayCannon, LayTurret, LayBoulders;
Builder PutProp;

inline constexpr Limits kLengths{1, 200};
inline constexpr Limits kWidths{0.6f, 30};
inline constexpr Limits kOffsets{-60, 60};
inline constexpr Limits kSeconds{0, 30};

/// "side": -1 for "left", which is the default, and 1 for "right".
float ReadSide(CourseFields& fields);
/// "rise": 0, or at least `least` either way.
float ReadRise(CourseFields& fields, float least);

/// Lays a slope that climbs by `rise`, or falls. `handle` is the slope's own or its start marker's.
void LaySloped(Track& track, RemoteControl& handle, float length, float rise);
/// A wall beside the road on that side, `length` long from `from` on.
void PutSideWall(Track& track, float side, float length, const Vector3& from = {});
/// A zone about some places, in the segment's space, in which the camera looks along `way`, whatever way the ball
/// goes: over what carries, pushes or throws the ball across its road. The zone is turned to `way`, and the ball must
/// come in at its back.
void PutFixedView(Track& track, std::initializer_list<Vector3> places, const Vector3& way);
/// `PutFixedView` over all that the segment has laid so far, reaching `spread` further out to either side, along the
/// way from its start to its end.
void FixViewOverSegment(Track& track, float spread = 0);
/// A hoop of pipes over the road, `height` high.
void PutArch(Track& track, float at, float span, float height);

}  // namespace orb::arena
