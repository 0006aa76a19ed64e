#include "content/courses/arena/segments.h"
#include "level/platforms/platform_mobile.h"

namespace orb::arena {
namespace {

constexpr float kThickness = ControllerGeneric::floorHeight;
constexpr float kDockLength = 4;
constexpr float kQuarterTurn = 90;

/// The handle's size for a piece that lies along the road, or across it.
Vector3 SizeFor(const Track& track, float height, float length, bool sideways) {
    return sideways ? Vector3(length, height, track.width) : Vector3(track.width, height, length);
}

void ReadMotion(MobileSettings& settings, CourseFields& fields) {
    settings.speed = fields.Number("pace", {0.5f, 10}, 3);
    settings.pause = fields.Number("pause", {2, kSeconds.max}, 2.5f);
    settings.startDelay = fields.Number("delay", kSeconds, 0);
}

/// A floor to wait on.
void LayDock(Track& track) {
    track.LayFloor(kDockLength);
    track.LineTo({0, 0, kDockLength / 2});
}

/// Puts a platform on its start marker, which has been laid, and its finish marker `travel` from there.
void SetPath(const Track& track, RemoteControl& platform, const MobilePath& path, const Vector3& travel) {
    using enum BoxAlignment;
    RemoteControl& start = path.StartHandle();
    const Vector3 way = track.Direction(travel);
    for (RemoteControl* handle : {&platform, &path.FinishHandle()}) {
        handle->Object().SetRotation(start.Object().Rotation()).SetLocalScale(start.Object().LocalScale());
    }
    platform.PlaceAgainst(start, {Center, Center, Center});
    path.FinishHandle().PlaceAgainst(start, {Center, Center, Center, way.x, way.y, way.z});
}

}  // namespace

void LayBelt(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {2, kLengths.max});
    const float pace = fields.Number("pace", {-25, 25}, 4);
    if (const float rise = ReadRise(fields, kThickness); rise != 0) {
        ControllerConveyorSlope& belt = track.pieces.BeltSlope(track.width);
        auto& presets = PresetsFor<PresetsConveyorSlope>(belt);
        presets.lockLenght = false;
        presets.speed = pace * Sign(rise);
        return LaySloped(track, *belt.remoteControl, length, rise);
    }
    const bool sideways = fields.Flag("sideways");
    if (sideways && track.width < 2) fields.Refuse("width", "must be 2 or more for a sideways belt");
    const Vector3 size = SizeFor(track, kThickness, length, sideways);
    ControllerConveyor& belt = track.pieces.Belt(size.x);
    PresetsFor<PresetsConveyor>(belt).speed = pace;
    track.Lay(*belt.remoteControl, size, Fit::Slab(sideways ? kQuarterTurn : 0));
    if (sideways) FixViewOverSegment(track);
}

void LayFerry(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {3, 12}, 5);
    const Vector3 travel = fields.Vector("travel", kOffsets);
    if (travel.z < 0 || glm::length(travel) < 1) fields.Refuse("travel", "must be a unit or more, and not backwards");
    ControllerPlatformMobile& ferry = track.pieces.Mobile(track.width, length);
    ReadMotion(PresetsFor<PresetsPlatformMobile>(ferry), fields);

    LayDock(track);
    // Players rolled off a bare dock while the deck was away, and off a bare deck as it set off.
    track.pieces.FitOutFerry(ferry, track.width, length);
    for (const float side : {-1.0f, 1.0f}) {
        PutSideWall(track, side, kDockLength);
        PutSideWall(track, side, kDockLength, travel + Vector3(0, 0, kDockLength + length));
    }
    track.Hold(StaysAt(ferry.cube, -track.Direction(travel), 1.6f));
    track.Lay(ferry.StartHandle(), {track.width, kThickness, length}, Fit::Slab());
    SetPath(track, *ferry.remoteControl, ferry, travel);

    const Vector3 middle(0, 0, kDockLength + length / 2);
    track.LineTo(middle, 5);
    track.LineTo(middle + travel, 5);
    track.Hold(StaysAt(ferry.cube, track.Direction(travel), 1.3f), ferry.cube);
    track.Skip(travel);
    track.LayFloor(kDockLength);
    // The deck carries the ball some other way than the road's. The view takes in all the deck's way as well as the
    // docks: a ball that rode to the edge of a deck gone aside left a view laid over the road alone, came back into it
    // ahead of its middle, and was shown the way back.
    // A lift's view looks up from its deck to where it stops.
    const Vector3 end = track.End();
    const float side = track.width / 2;
    const Vector3 deckNear(0, 0, kDockLength);
    const Vector3 deckFar = deckNear + Vector3(0, 0, length) + travel;
    const bool isLift = travel.x == 0 && travel.z == 0;
    PutFixedView(track,
                 {{-side, 0, 0},
                  {side, 0, 0},
                  deckNear + Vector3(-side, 0, length),
                  deckNear + Vector3(side, 0, length),
                  deckFar + Vector3(-side, 0, -length),
                  deckFar + Vector3(side, 0, -length),
                  end + Vector3(-side, 0, 0),
                  end + Vector3(side, 0, 0)},
                 isLift ? travel + kForward * (length / 2) : end);
}

void LaySlider(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {2, 12}, 6);
    const float rise = ReadRise(fields, kThickness);
    const Vector3 travel(ReadSide(fields) * fields.Number("travel", {1, 30}, track.width + 1), 0, 0);
    const auto slide = [&](auto& platform, const Ref<SceneObject>& body) {
        SetPath(track, *platform.remoteControl, platform, travel);
        track.Hold(StaysAt(body, -track.Direction(travel), std::sqrt((length + kDockLength / 2) / 4)));
    };

    LayDock(track);
    if (rise == 0) {
        ControllerPlatformMobile& floor = track.pieces.Mobile(track.width, length);
        ReadMotion(PresetsFor<PresetsPlatformMobile>(floor), fields);
        track.Lay(floor.StartHandle(), {track.width, kThickness, length}, Fit::Slab());
        slide(floor, floor.cube);
    } else {
        ControllerPlatformMobileSlope& slope = track.pieces.MobileSlope(track.width);
        auto& presets = PresetsFor<PresetsPlatformMobileSlope>(slope);
        presets.lockLenght = false;
        ReadMotion(presets, fields);
        LaySloped(track, slope.StartHandle(), length, rise);
        slide(slope, slope.cub);
    }
    track.LineTo({0, 0, kDockLength});
    FixViewOverSegment(track, std::abs(travel.x));
}

void LaySeesaw(Track& track, CourseFields& fields) {
    const float length = fields.Number("length", {3, 30}, 10);
    const bool sideways = fields.Flag("sideways");
    ControllerPlatformBalance& seesaw = track.pieces.Balance();
    auto& presets = PresetsFor<PresetsPlatformBalance>(seesaw);
    presets.includeNuts = !sideways;
    presets.unghiMaxim = fields.Number("angle", {1, 30}, 8);
    presets.autoMovement = fields.Has("pace");
    presets.autoMovementSpeed = fields.Number("pace", {1, 60}, 10);

    // However it is tipped, the ball steps down on to it and down off it.
    const float swing = (sideways ? 1 : length / 2) * std::sin(Radians(presets.unghiMaxim)) + 0.05f;
    track.Skip(kDown * (presets.autoMovement ? swing : 0.02f));
    track.Lay(*seesaw.remoteControl, SizeFor(track, kThickness, length, sideways),
              {.yaw = sideways ? kQuarterTurn : 0});
    track.Skip(kDown * swing);
}

void LayDrawbridge(Track& track, CourseFields& fields) {
    constexpr float kLedge = 0.5f;  ///< How far the fallen plank reaches on to the far side.
    constexpr float kPushingSpeed = 5;
    ControllerPlatformHinge& bridge = track.pieces.Hinge();
    const float length = fields.Number("length", {2, 8}, 4);
    PresetsFor<PresetsPlatformHinge>(bridge).platformLenght = length;

    track.LayFloor(kDockLength);
    track.Lay(*bridge.remoteControl, {track.width, bridge.height, bridge.height}, {});
    track.LineTo(track.End(), kPushingSpeed);
    track.Skip({0, -0.75f * bridge.height, length - kLedge});
    track.LineTo(track.End(), kPushingSpeed);
    track.LayFloor(kDockLength);
}

void LayFragile(Track& track, CourseFields& fields) {
    const int count = fields.Integer("count", {1, 30}, 3);
    const float length = fields.Number("length", {1, 20}, 4);
    const float fade = fields.Number("fade", {0.1f, kSeconds.max}, 1.2f);
    for (int i = 0; i < count; ++i) {
        ControllerPlatformTemporary& tile = track.pieces.Temporary(track.width, length);
        PresetsFor<PresetsPlatformTemporary>(tile).fadeTime = fade;
        track.Lay(*tile.remoteControl, {track.width, kThickness, length}, Fit::Slab());
    }
}

void LayRoller(Track& track, CourseFields& fields) {
    const float diameter = fields.Number("diameter", {1, 10}, 4);
    ControllerRoller& roller = track.pieces.Roller();
    auto& presets = PresetsFor<PresetsRoller>(roller);
    presets.includeNuts = true;
    presets.rotationSpeed = fields.Number("pace", {-180, 180}, 25);
    presets.yoyoLoop = fields.Has("swing");
    presets.maxAngle = fields.Number("swing", {5, 360}, 15);
    track.Skip(kDown * 0.02f);
    track.Lay(*roller.remoteControl, {diameter, diameter, fields.Number("length", {2, 40}, 10)}, {});
    track.Skip(kDown * 0.3f);
    // The drum rolls the ball aside as it crosses.
    FixViewOverSegment(track);
}

}  // namespace orb::arena
