#include <algorithm>

#include "content/courses/arena/segments.h"
#include "content/courses/view_zone.h"
#include "content/stage/play_rig.h"
#include "level/authoring/bumpy_surface.h"

namespace orb::arena {
namespace {

constexpr float kThickness = ControllerGeneric::floorHeight;
constexpr float kWallThickness = 0.3f;
constexpr float kWallHeight = 0.7f;

constexpr float kRailDiameter = 0.5f;
constexpr float kRailOffset = 0.44f;

/// A wall along the road, or across it, that stands beside the floor and is flush with its underside. `middle` is on
/// the floor's top.
void PutWall(Track& track, const Vector3& middle, const Vector2& size, const Quaternion& rotation = {}) {
    track.PutBox(track.pieces.Wall(), middle + rotation * kUp * ((kWallHeight - kThickness) / 2),
                 {size.x, kWallHeight + kThickness, size.y}, rotation);
}

enum SideWalls { kNoWalls, kLeftWall, kRightWall, kBothWalls };

SideWalls ReadSideWalls(CourseFields& fields) {
    return static_cast<SideWalls>(fields.Choice("walls", {"none", "left", "right", "both"}, kNoWalls));
}

/// -1 for a wall on the left and 1 for one on the right.
std::vector<float> SidesOf(CourseFields& fields) {
    const SideWalls walls = ReadSideWalls(fields);
    std::vector<float> sides;
    if (walls & kLeftWall) sides.push_back(-1);
    if (walls & kRightWall) sides.push_back(1);
    return sides;
}

/// Where the road narrows from a level floor, a wall on that side of the narrower one is led in across the wider one's
/// end, slanting by a quarter of a unit in one, so that its end does not face a ball that comes along the wider road's
/// side: one that rides a corner's outer wall out of it, or a wide floor's wall.
void LeadWallIn(Track& track, float side) {
    constexpr float kLeast = 0.05f;
    if (!track.floorBefore || !(side < 0 ? track.floorBefore->walledLeft : track.floorBefore->walledRight)) return;
    const float edge = side < 0 ? -track.floorBefore->left : track.floorBefore->right;
    const float step = edge - track.width / 2;
    if (step < kLeast) return;
    const float reach = std::min(4 * step, track.floorBefore->length);
    // The wall's inner face runs from the wider floor's side to the narrower one's; its far end overlaps the narrower
    // floor's wall, so that no gap or corner is left where they meet.
    const float along = std::hypot(step, reach) + kWallThickness;
    const float slant = std::atan2(step, reach);
    const Vector3 inner(side * (edge + track.width / 2) / 2, 0, -reach / 2);
    const Vector3 out(side * std::cos(slant), 0, std::sin(slant));
    PutWall(track, inner + out * (kWallThickness / 2), {kWallThickness, along}, Euler(0, -side * Degrees(slant), 0));
}

SideWalls PutSideWalls(Track& track, CourseFields& fields, float length) {
    for (const float side : SidesOf(fields)) {
        PutSideWall(track, side, length);
        LeadWallIn(track, side);
    }
    const SideWalls walls = ReadSideWalls(fields);
    track.walledLeft = walls & kLeftWall;
    track.walledRight = walls & kRightWall;
    return walls;
}

/// A stepped block under a floor, which gives it weight.
void PutKeel(Track& track, float at) {
    constexpr float kStep = 0.9f;
    for (const int step : {0, 1}) {
        const float size = track.width * (0.72f - 0.34f * step);
        track.PutBox(track.pieces.Decoration(), {0, -kThickness - kStep * step, at}, {size, kStep, size});
    }
}

void ReadSurface(Track& track, CourseFields& fields) {
    if (fields.Flag("ice")) track.surface = Surface::Ice;
}

/// A fixed view, half way round a corner of `size` at the segment's start, for as long as the ball is about it: the
/// road on is on screen before the ball must turn, and while it stands against the corner's outer walls, where the
/// ball's own heading would point the camera into them. The zone is the corner's square turned by half a right angle,
/// which holds the whole square and reaches half a square back along the road in and on along the road out; a ball
/// comes into it from behind its middle, so that the view points on round the corner and not back.
void PutCornerView(Track& track, float size, int direction) {
    constexpr float kHeight = 8;
    ControllerCameraView& zone = track.pieces.CameraZone();
    PresetsFor<PresetsCameraView>(zone).viewType = CameraHorizontalFollowMode::fix;
    const float side = size * std::numbers::sqrt2_v<float>;
    track.PutBox(zone, {0, 0, size / 2}, {side, kHeight, side}, Euler(0, 45.0f * direction, 0));
}

void LayCorner(Track& track, CourseFields& fields, int direction) {
    ReadSurface(track, fields);
    const float size = track.width;
    const float edge = Trim::Share(size);
    track.LayFloor(size, {.left = direction > 0 ? edge : 0, .right = direction > 0 ? 0 : edge, .front = edge});
    PutKeel(track, size / 2);
    const bool walled = fields.Flag("walls");
    if (walled) {
        PutSideWall(track, -direction, size);
        PutWall(track, {-direction * kWallThickness / 2, 0, size + kWallThickness / 2},
                {size + kWallThickness, kWallThickness});
    }
    for (float angle = 15; angle <= 90; angle += 15) {
        track.LineTo(Vector3(direction * (1 - std::cos(Radians(angle))), 0, std::sin(Radians(angle))) * (size / 2));
    }
    PutCornerView(track, size, direction);
    track.Turn(direction);
    // The far wall goes on along the outer side of the road out.
    (direction > 0 ? track.walledLeft : track.walledRight) = walled;
}

/// A level or a sloping pipe, the size of its handle, and how it fits when the road is on its top.
struct PipeRun {
    ControllerGeneric& piece;
    Vector3 size;
    Fit fit;
};

PipeRun NewPipe(Track& track, float diameter, float length, float rise) {
    const Vector3 size(diameter, diameter + std::abs(rise), length);
    if (rise == 0) return {track.pieces.Pipe(), size, {}};
    ControllerPipeSlope& slope = track.pieces.PipeSlope();
    PresetsFor<PresetsPipeSlope>(slope).lockLenght = false;
    return {slope, size, rise > 0 ? Fit{rise, 0} : Fit{0, -rise, 180}};
}

}  // namespace

void PutFixedView(Track& track, std::initializer_list<Vector3> places, const Vector3& way) {
    const ViewZone view = FixedViewOver(places, way);
    ControllerCameraView& zone = track.pieces.CameraZone();
    PresetsFor<PresetsCameraView>(zone).viewType = CameraHorizontalFollowMode::fix;
    track.PutBox(zone, view.middle, view.size, view.facing);
}

void FixViewOverSegment(Track& track, float spread) {
    const Vector3 end = track.End();
    const float side = track.width / 2 + spread;
    PutFixedView(track, {{-side, 0, 0}, {side, 0, 0}, end + Vector3(-side, 0, 0), end + Vector3(side, 0, 0)}, end);
}

void PutSideWall(Track& track, float side, float length, const Vector3& from) {
    PutWall(track, from + Vector3(side * (track.width + kWallThickness) / 2, 0, length / 2), {kWallThickness, length});
}

float ReadSide(CourseFields& fields) {
    return fields.Choice("side", {"left", "right"}, 0) == 0 ? -1 : 1;
}

float ReadRise(CourseFields& fields, float least) {
    const float rise = fields.Number("rise", kOffsets, 0);
    if (rise != 0 && std::abs(rise) < least) fields.Refuse("rise", "is less than the piece is thick");
    return rise;
}

void LaySloped(Track& track, RemoteControl& handle, float length, float rise) {
    track.Lay(handle, {track.width, std::abs(rise) + kThickness, length}, rise > 0 ? Fit{rise, 0} : Fit{0, -rise, 180});
}

void LayStart(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {6, kLengths.max}, 10);
    const Vector3 spot(0, 0, 3);
    Trim trim = Trim::Along(track.width);
    trim.back = Trim::Share(length);
    track.LayFloor(length, trim);
    track.Put(track.pieces.Start(), spot);
    track.Put(track.pieces.BallSpawnPoint(), spot);
    PutKeel(track, spot.z);
    // Walled on both sides, the start is a pen: a ball pushed back from the spawn stays in it.
    if (PutSideWalls(track, fields, length) == kBothWalls) {
        PutWall(track, {0, 0, -kWallThickness / 2}, {track.width + 2 * kWallThickness, kWallThickness});
    }
    track.LineTo(spot);
}

void LayFinish(Track& track, CourseFields&) {
    constexpr float kLength = 10;
    const Vector3 spot(0, 0, 7);
    Trim trim = Trim::Along(track.width);
    trim.front = Trim::Share(kLength);
    track.LayFloor(kLength, trim);
    track.Put(track.pieces.Finish(track.width, track.buttons), spot);
    // A ball that slid along a shut bar went off the road past its end.
    if (track.buttons > 0) {
        for (const float side : {-1.0f, 1.0f}) PutSideWall(track, side, kLength);
    }
    PutKeel(track, spot.z);
    track.LineTo(spot);
}

void LayCheckpoint(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {4, kLengths.max}, 8);
    track.LayFloor(length);
    // A ball put back at the gate stands just clear of the fixed view of a corner before it, which reaches half the
    // road's width on: inside it the camera would show the corner's diagonal, not the road ahead.
    const float gate = std::min(std::max(2.0f, track.width / 2 + kBallRadius + 0.1f), length - 1);
    track.Put(track.pieces.Checkpoint(track.width), {0, 0, gate});
    PutKeel(track, length / 2);
    PutSideWalls(track, fields, length);
}

void LayFloor(Track& track, CourseFields& fields) {
    ReadSurface(track, fields);
    const float length = fields.Number("length", kLengths);
    ControllerFloor& floor = track.LayFloor(length);
    PutSideWalls(track, fields, length);
    if (!fields.Has("bumps")) return;

    BumpySurface& bumps = track.pieces.AddBumps(floor);
    bumps.bumpDistace = 1.4f;
    bumps.bumpHeight = fields.Number("bumps", {0.03f, 0.2f}) - bumps.bumpSize / 2;
}

void LayLeft(Track& track, CourseFields& fields) {
    LayCorner(track, fields, -1);
}

void LayRight(Track& track, CourseFields& fields) {
    LayCorner(track, fields, 1);
}

void LaySlope(Track& track, CourseFields& fields) {
    ReadSurface(track, fields);
    const float rise = ReadRise(fields, kThickness);
    if (rise == 0) fields.Refuse("rise", "is needed, and cannot be 0");
    ControllerFloorSlope& slope = track.pieces.FloorSlope(track.width, track.surface);
    PresetsFor<PresetsFloorSlope>(slope).lockLenght = false;
    const float length = fields.Number("length", kLengths);
    LaySloped(track, *slope.remoteControl, length, rise);
    // Walls that lean with the slope, so that a kerb need not stop where the road tilts.
    const Quaternion lean = Euler(-Degrees(std::atan2(rise, length)), 0, 0);
    const float along = std::hypot(length, rise);
    for (const float side : SidesOf(fields)) {
        PutWall(track, {side * (track.width + kWallThickness) / 2, rise / 2, length / 2}, {kWallThickness, along},
                lean);
        LeadWallIn(track, side);
    }
}

void LayRails(Track& track, CourseFields& fields) {
    // The rails begin flush with the road, so that no round end can throw the ball off, and it settles between them.
    // The road after them lies a little lower than the ball in the groove: the ball sinks into the rails by a hair
    // under its weight, and a fast one would strike the road's front edge.
    constexpr float kLanding = 0.002f;
    const float reach = kBallRadius + kRailDiameter / 2;
    const float sink = reach - std::sqrt(Square(reach) - Square(kRailOffset)) + kLanding;
    const float length = fields.Number("length", kLengths);
    const float rise = ReadRise(fields, kRailDiameter);

    PipeRun left = NewPipe(track, kRailDiameter, length, rise);
    left.fit.entryDepth += track.isOnRails ? sink : 0;
    left.fit.exitDepth += sink;
    track.Skip({-kRailOffset, 0, 0});
    track.Lay(left.piece.SetupRemoteControl(), left.size, left.fit);
    track.Skip({kRailOffset, 0, 0});

    const Vector3 middle(kRailOffset, track.End().y + left.fit.exitDepth - left.size.y / 2, length / 2);
    track.PutBox(NewPipe(track, kRailDiameter, length, rise).piece, middle, left.size, Euler(0, left.fit.yaw, 0));
    track.isOnRails = true;
}

void LayPipe(Track& track, CourseFields& fields) {
    const float diameter = fields.Number("diameter", {1, 6}, 3);
    const float length = fields.Number("length", {diameter, kLengths.max});
    const PipeRun pipe = NewPipe(track, diameter, length, ReadRise(fields, diameter));
    track.Lay(pipe.piece.SetupRemoteControl(), pipe.size, pipe.fit);
    // A ball that is off the crown is lower, and must not meet the edge of what comes next.
    track.Skip(kDown * 0.15f);
}

}  // namespace orb::arena
