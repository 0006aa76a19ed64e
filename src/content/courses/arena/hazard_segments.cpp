#include <glm/common.hpp>

#include "content/courses/arena/segments.h"
#include "content/stage/play_rig.h"
#include "engine/physics/rigid_body.h"
#include "level/obstacles/rotor.h"
#include "level/spawners/bullet_ball.h"
#include "level/spawners/rolling_ball.h"

namespace orb::arena {
namespace {

constexpr float kWaitingRoom = 2;

/// Lays a floor with room to wait before a hazard that reaches `reach` either way along it, and gives the hazard's z.
float LayHazardFloor(Track& track, float reach) {
    const float middle = std::ceil(reach + 2 * kWaitingRoom);
    track.LayFloor(2 * middle);
    track.LineTo({0, 0, middle - reach - kWaitingRoom});
    return middle;
}

void HoldBefore(Track& track, float reach, Danger danger) {
    track.HoldFor(2 * reach + kWaitingRoom + kBerth, std::move(danger));
}

float DistanceToBox(const SceneObject& unitBox, const Vector3& point) {
    const Vector3 outside = glm::max(glm::abs(unitBox.InverseTransformPoint(point)) - 0.5f, 0.0f);
    return length(outside * unitBox.WorldScale());
}

Danger BladesOf(const ControllerPropeller& propeller) {
    return [hub = propeller.propellerHub](const Vector3& ball, float seconds) {
        // The ball is turned back in place of turning every blade on.
        const Quaternion back = AngleAxis(hub->Require<Rotor>().rotationSpeed * seconds, hub->Up());
        const Vector3 place = hub->Position() + back * (ball - hub->Position());
        return std::ranges::any_of(hub->Children(), [&](auto* part) { return DistanceToBox(*part, place) < kBerth; });
    };
}

ControllerPropeller& NewPropeller(Track& track, CourseFields& fields, float direction, float mostBlades) {
    ControllerPropeller& propeller = track.pieces.Propeller();
    auto& presets = PresetsFor<PresetsPropeller>(propeller);
    presets.bladesCount = fields.Integer("blades", {1, mostBlades}, 2);
    presets.rotationSpeed = direction * fields.Number("pace", {5, 180}, 50);
    presets.startAngle = fields.Number("phase", {0, 360}, 0);
    presets.bladeWidth = 0.5f;
    return propeller;
}

void ReadTiming(SpawnTiming& timing, CourseFields& fields) {
    timing.interval = fields.Number("interval", {1.5f, kSeconds.max}, 2.5f);
    timing.delay = fields.Number("delay", kSeconds, 0);
}

/// With no bullet in the air there is no telling when the next one comes.
Danger BulletsOf(Ref<SceneObject> gun, const BulletSettings& settings) {
    return [gun, settings](const Vector3& ball, float seconds) {
        const auto* bullet = gun->GetInTree<BulletBall>();
        if (!bullet) return true;
        const Vector3 place = gun->InverseTransformPoint(ball);
        const float flown = bullet->Object().LocalPosition().z + settings.bulletSpeed * seconds;
        const float toNearest = std::remainder(place.z - flown, settings.bulletSpeed * settings.interval);
        return std::hypot(place.x, toNearest) < kBerth + kBallRadius;
    };
}

/// Stands a gun beside the road to fire across it, and gives the length of its bullets' flight.
float LayGun(Track& track, CourseFields& fields, ControllerGeneric& gun, BulletSettings& settings) {
    constexpr float kStandOff = 2.5f;
    const float side = ReadSide(fields);
    ReadTiming(settings, fields);
    settings.bulletSpeed = fields.Number("pace", {2, 15}, 5);
    const float at = LayHazardFloor(track, kBallRadius);
    const float reach = track.width / 2 + kStandOff;
    track.Put(gun, {side * reach, 0.55f, at}, Euler(0, -90 * side, 0));
    track.PutBox(track.pieces.Decoration(), {0, -0.2f, at}, {2 * reach + 1, 0.5f, 0.8f});
    HoldBefore(track, kBallRadius, BulletsOf(gun.Object(), settings));
    // A ball that waits, or is knocked aside, still sees the road on past the hazard.
    FixViewOverSegment(track);
    return 2 * reach;
}

Danger BouldersOf(Ref<SceneObject> spawner) {
    return [spawner](const Vector3& ball, float seconds) {
        constexpr float kMostGain = 1.2f;  ///< Of speed on the chute, in a second.
        const Vector3 place = spawner->InverseTransformPoint(ball);
        if (std::abs(place.x) > kBerth + kBallRadius) return false;
        return std::ranges::any_of(spawner->GetAllInTree<RollingBall>(), [&](const RollingBall* boulder) {
            const float speed = dot(boulder->Object().Require<RigidBody>().Velocity(), spawner->Forward());
            const float least = boulder->Object().LocalPosition().z + speed * seconds;
            const float most = least + kMostGain * Square(seconds);
            return std::abs(place.z - std::clamp(place.z, least, most)) < kBerth + kBallRadius;
        });
    };
}

}  // namespace

void LaySpinner(Track& track, CourseFields& fields) {
    constexpr float kHeight = 0.8f;
    const float side = ReadSide(fields);
    const float radius = track.width;
    // Its blades cross the road in the way that the ball goes.
    ControllerPropeller& spinner = NewPropeller(track, fields, -side, 2);
    const Vector3 foot(side * (track.width / 2 + 0.2f), 0, LayHazardFloor(track, radius));
    track.PutBox(spinner, foot + kUp * (kHeight / 2 + 0.08f), {2 * radius, 2 * radius, kHeight}, Euler(-90, 0, 0));
    track.PutBox(track.pieces.Decoration(), foot + kUp * 0.04f, {1.2f, 1.4f, 1.2f});
    HoldBefore(track, radius, BladesOf(spinner));
    // A ball that waits, or is knocked aside, still sees the road on past the hazard.
    FixViewOverSegment(track);
}

void LayWindmill(Track& track, CourseFields& fields) {
    constexpr float kRadius = 3.4f;
    constexpr float kDepth = 0.6f;
    ControllerPropeller& mill = NewPropeller(track, fields, ReadSide(fields), 4);
    const Vector3 hub(0, kRadius + 0.08f, LayHazardFloor(track, kDepth));
    track.PutBox(mill, hub, {2 * kRadius, 2 * kRadius, kDepth});
    PutArch(track, hub.z + kDepth, track.width, hub.y + 0.2f);
    HoldBefore(track, kDepth, BladesOf(mill));
    // A ball that waits, or is knocked aside, still sees the road on past the hazard.
    FixViewOverSegment(track);
}

void LayCannon(Track& track, CourseFields& fields) {
    ControllerBulletBallSpawner2& cannon = track.pieces.Cannon();
    const float flight = LayGun(track, fields, cannon, PresetsFor<PresetsBulletBallSpawner2>(cannon));
    cannon.remoteControl->Object().SetLocalScale({1, 1, 2 * (flight + cannon.kMarkerInset)});
}

void LayTurret(Track& track, CourseFields& fields) {
    ControllerBulletBallSpawner& turret = track.pieces.Turret();
    turret.bulletRange = 2 * LayGun(track, fields, turret, PresetsFor<PresetsBulletBallSpawner>(turret));
}

void LayBoulders(Track& track, CourseFields& fields) {
    constexpr Vector3 kChute{2, 2, 6};
    constexpr float kRise = kChute.y - ControllerGeneric::floorHeight;
    const float side = ReadSide(fields);
    const float at = LayHazardFloor(track, kBallRadius);
    const float edge = track.width / 2;

    ControllerFloorSlope& chute = track.pieces.FloorSlope(kChute.x);
    PresetsFor<PresetsFloorSlope>(chute).lockLenght = false;
    track.PutBox(chute, {side * (edge + kChute.z / 2), kRise - kChute.y / 2, at}, kChute, Euler(0, 90 * side, 0));

    ControllerRollingBallSpawner& spawner = track.pieces.BoulderSpawner();
    auto& presets = PresetsFor<PresetsRollingBallSpawner>(spawner);
    ReadTiming(presets, fields);
    presets.fallDistance = 20;
    track.Put(spawner, {side * (edge + kChute.z), kRise + 0.6f, at}, Euler(0, -90 * side, 0));
    HoldBefore(track, kBallRadius, BouldersOf(spawner.Object()));
    // A ball that waits, or is knocked aside, still sees the road on past the hazard.
    FixViewOverSegment(track);
}

}  // namespace orb::arena
