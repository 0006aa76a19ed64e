/*
 * Puts single props on a segment of the road from their course fields. PutProp finds the kind in
 * kProps, reads the place that all kinds share, and hands both to that kind's builder, which reads
 * its own fields. Some builders also add to the track's line or its count of buttons.
 */
#include "content/courses/arena/segments.h"

namespace orb::arena {
namespace {

constexpr Limits kSizes{0.1f, 60};

/// `place` is on the road, under the prop's middle.
using PropBuilder = void(Track& track, CourseFields& fields, const Vector3& place);

// PutBox is given the box's middle here, so a box 2 high is raised by 1 to stand on the road.
void StandBox(Track& track, ControllerGeneric& piece, const Vector3& place, const Vector3& size, float yaw = 0) {
    track.PutBox(piece, place + kUp * (size.y / 2), size, Euler(0, yaw, 0));
}

void PutBlock(Track& track, CourseFields& fields, const Vector3& place) {
    StandBox(track, track.pieces.Wall(), place, fields.Vector("size", kSizes, kOne),
             fields.Number("yaw", {-90, 90}, 0));
}

template <PushObjectType kType>
void PutLoose(Track& track, CourseFields& fields, const Vector3& place) {
    StandBox(track, track.pieces.PushBox(kType), place, Vector3(fields.Number("size", {0.5f, 3}, 1)));
}

void PutButton(Track& track, CourseFields&, const Vector3& place) {
    track.Put(track.pieces.Button(), place);
    track.LineTo(place, std::min(track.speed, 7.0f));
    // LayFinish reads this count when it lays the finish, so a button has to be put before that to
    // hold the finish shut.
    ++track.buttons;
}

void PutVia(Track& track, CourseFields& fields, const Vector3& place) {
    // Makes no piece; it only adds a point to the line, with a speed.
    track.LineTo(place, fields.Number("speed", {1, 20}, track.speed));
}

void PutSave(Track& track, CourseFields&, const Vector3& place) {
    StandBox(track, track.pieces.ContactCheckpoint(), place + kUp * 0.05f, {track.width, 3, 2});
}

void PutCamera(Track& track, CourseFields& fields, const Vector3& place) {
    ControllerCameraView& zone = track.pieces.CameraZone();
    // The index is cast straight to the enum, so the names must stay in the enum's order.
    const int view = fields.Choice("view", {"normal", "fix", "slow"}, 1);
    PresetsFor<PresetsCameraView>(zone).viewType = static_cast<CameraHorizontalFollowMode>(view);
    track.PutBox(zone, place, fields.Vector("size", kSizes, Vector3(track.width + 2, 8, track.End().z)));
}

// Only the distance along the road is used; the arch is centred on the road whatever x and y say.
void PutHoop(Track& track, CourseFields&, const Vector3& place) {
    PutArch(track, place.z, track.width, 4);
}

void PutPillar(Track& track, CourseFields& fields, const Vector3& place) {
    const Vector3 size = fields.Vector("size", kSizes, Vector3(1.5f, 6, 1.5f));
    // Starts at the floor's underside, as the keels under road segments do, and is not raised by
    // half its height as in StandBox.
    track.PutBox(track.pieces.Decoration(), place + kDown * ControllerGeneric::floorHeight, size);
}

void PutIslet(Track& track, CourseFields&, const Vector3& place) {
    track.Put(track.pieces.Islet(), place);
}

struct PropKind {
    std::string_view name;
    PropBuilder* put;
};

// A new prop needs a builder of the PropBuilder form and a row here.
constexpr PropKind kProps[] = {
    {"block", PutBlock},
    {"crate", PutLoose<PushObjectType::box>},
    {"ball", PutLoose<PushObjectType::ball>},
    {"button", PutButton},
    {"via", PutVia},
    {"save", PutSave},
    {"camera", PutCamera},
    {"arch", PutHoop},
    {"pillar", PutPillar},
    {"islet", PutIslet},
};

}  // namespace

void PutArch(Track& track, float at, float span, float height) {
    constexpr float kDiameter = 0.4f;
    constexpr float kElbow = 1.2f;
    constexpr float kFoot = ControllerGeneric::floorHeight;
    // The span is measured between the posts' inner faces. For a span of 6 and a height of 4,
    // outer is 3.4, the posts are centred at 3.2 and the top pipe is 2 * (3.4 - 1.2) = 4.4 long.
    const float outer = span / 2 + kDiameter;
    // In a narrow arch the elbows shrink, which leaves a top pipe at least 0.2 long.
    const float elbow = std::min(kElbow, outer - 0.1f);
    // The post reaches from the floor's underside up to the elbow, so the height must be more than
    // the elbow's size.
    const float post = height - elbow + kFoot;
    for (const float side : {-1, 1}) {
        ControllerPipeCorner& corner = track.pieces.PipeCorner();
        PresetsFor<PresetsPipeCorner>(corner).lockLenght = false;
        track.PutBox(corner, {side * (outer - elbow / 2), height - elbow / 2, at}, {kDiameter, elbow, elbow},
                     Euler(0, -90 * side, 0));
        track.PutBox(track.pieces.Pipe(), {side * (outer - kDiameter / 2), post / 2 - kFoot, at},
                     {kDiameter, kDiameter, post}, Euler(90, 0, 0));
    }
    track.PutBox(track.pieces.Pipe(), {0, height - kDiameter / 2, at}, {kDiameter, kDiameter, 2 * (outer - elbow)},
                 Euler(0, 90, 0));
}

// Call it once the segment is laid, since the default place is half way to the track's end.
void PutProp(Track& track, CourseFields& fields) {
    const PropKind& kind = fields.Kind(kProps);
    const Vector3 place(fields.Number("x", kOffsets, 0), fields.Number("y", kOffsets, 0),
                        fields.Number("at", {0, kLengths.max}, track.End().z / 2));
    kind.put(track, fields, place);
}

}  // namespace orb::arena
