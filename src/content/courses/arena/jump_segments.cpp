#include "content/courses/arena/segments.h"

namespace orb::arena {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kAirDrag = 0.1f;
/// How far past the far edge a jump is aimed: this far, or this share of a long one.
constexpr float kOvershoot = 2.5f;
constexpr float kOvershootShare = 0.3f;
constexpr Limits kJumpSpeeds{2, 14};

/// The ball's velocity, ahead and up, when it takes off at some speed.
using Launch = std::function<Vector2(float speed)>;

/// Points of a flight, ahead and up, until it comes down through `height`. None if it never gets that high.
std::vector<Vector2> Flight(Vector2 velocity, float height) {
    constexpr float kStep = 0.02f;
    std::vector<Vector2> points;
    Vector2 position;
    bool wasAbove = height <= 0;
    while (velocity.y >= 0 || position.y > height) {
        velocity = (velocity - Vector2(0, kGravity * kStep)) * (1 - kAirDrag * kStep);
        points.push_back(position += velocity * kStep);
        wasAbove |= position.y > height;
    }
    return wasAbove ? points : std::vector<Vector2>{};
}

/// Leaves a gap after the road's end, lays the floor to land on, and the line through the air from `takeOff`.
void LayJump(Track& track, CourseFields& fields, const Vector3& takeOff, const Launch& launch) {
    track.Skip({0, fields.Number("rise", {-20, 20}, 0), fields.Number("gap", {0.5f, 40})});
    const Vector3 way = track.End() - takeOff;
    track.LayFloor(fields.Number("landing", {6, kLengths.max}, 12));

    for (float speed = kJumpSpeeds.min; speed <= kJumpSpeeds.max; speed += 0.1f) {
        const auto points = Flight(launch(speed), way.y);
        if (points.empty() || points.back().x < way.z + std::max(kOvershoot, kOvershootShare * way.z)) continue;
        track.LineTo(takeOff, speed);
        for (size_t i = (points.size() - 1) % 8; i < points.size(); i += 8) {
            track.FlyTo(takeOff + Vector3(0, points[i].y, points[i].x), speed);
        }
        return;
    }
    fields.Refuse("gap", "cannot be jumped: shorten it, or lower its far side");
}

}  // namespace

void LayGap(Track& track, CourseFields& fields) {
    track.LayFloor(4);
    LayJump(track, fields, track.End(), [](float speed) { return Vector2(speed, 0); });
}

void LayRamp(Track& track, CourseFields& fields) {
    constexpr float kApproach = 2;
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
    LayJump(track, fields, pad - kForward * 0.3f, [=](float speed) { return Vector2(speed, force); });
}

}  // namespace orb::arena
