/*
 * Lays the segments where the ball leaves the road: a plain gap, a ramp and a trampoline. Each
 * lays its take-off, then hands LayJump the take-off point and a function from rolling speed to
 * launch velocity, forward and up. LayJump adds the gap and landing and draws the flight.
 */
#include "content/courses/arena/segments.h"

namespace orb::arena {
namespace {

/// Leaves a gap after the road's end, lays the floor to land on, and the line through the air from `takeOff`.
void LayJump(Track& track, CourseFields& fields, const Vector3& takeOff, const Launch& launch) {
    track.Skip({0, fields.Number("rise", {-20, 20}, 0), fields.Number("gap", {0.5f, 40})});
    // Taken before the landing is laid, as that moves the track's end. A ramp 1 high with no rise
    // gives a drop of 1.
    const Vector3 way = track.End() - takeOff;
    track.LayFloor(fields.Number("landing", {6, kLengths.max}, 12));

    const auto jump = PlanJump({way.z, way.y}, launch);
    // The lines below use `jump`, so Refuse must not return.
    if (!jump) fields.Refuse("gap", "cannot be jumped: shorten it, or lower its far side");
    track.LineTo(takeOff, jump->speed);
    for (const Vector2& point : jump->flight) track.FlyTo(takeOff + Vector3(0, point.y, point.x), jump->speed);
}

}  // namespace

void LayGap(Track& track, CourseFields& fields) {
    track.LayFloor(4);
    LayJump(track, fields, track.End(), [](float speed) { return Vector2(speed, 0); });
}

void LayRamp(Track& track, CourseFields& fields) {
    constexpr float kApproach = 2;
    // The names must stay in the order of JumpRampType, whose values are counted from 1 here.
    const auto type = static_cast<JumpRampType>(1 + fields.Choice("shape", {"flat", "curved", "circular"}, 0));
    const float length = fields.Number("length", {2, 20}, 5);
    const float height = fields.Number("height", {0.2f, 5}, 1);
    track.LayFloor(kApproach + length);
    track.PutBox(track.pieces.Ramp(type), {0, height / 2, kApproach + length / 2}, {track.width, height, length});

    const Vector2 direction = Normalized(Vector2(length, height * RampExitSteepness(type)));
    LayJump(track, fields, track.End() + kUp * height, [=](float speed) { return direction * speed; });
}

void LayTrampoline(Track& track, CourseFields& fields) {
    const Vector3 pad(0, 0, 4);
    const float force = fields.Number("force", {4, 25}, 10);
    track.LayFloor(6);
    ControllerTrampoline& trampoline = track.pieces.Trampoline();
    track.Put(trampoline, pad);
    PresetsFor<PresetsTrampoline>(trampoline).force = force;
    // The upward part is `force` at any speed.
    LayJump(track, fields, pad - kForward * 0.3f, [=](float speed) { return Vector2(speed, force); });
}

}  // namespace orb::arena
