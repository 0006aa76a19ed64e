#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/nearest_swing.h"
#include "play/camera/orbit_camera.h"
#include "play/config_params.h"
#include "play/course/spawn_point.h"
#include "play/layers.h"

namespace orb {

// In the air

void OrbitCamera::SwitchToAirView() {
    if (lateralView || inAirView) return;
    const float climb = std::clamp(ball->velocity.y / 12, -1.0f, 1.0f);
    distance = ConfigParams::camDistance * (1 + 25 * Square(climb));
    height = std::clamp(-18 * climb, -5.0f, 0.0f);
    angleVertical = ConfigParams::camAngleVertical;
    lerpFactorHeight = 1;
    inAirView = inAirViewAscending = true;
    nextLandingLook = 0;
}

void OrbitCamera::FollowInAir(const Vector3& velocity, float slope) {
    const float rise = std::min(std::abs(velocity.y), 10.0f);
    distance = length(velocity) * 0.08f + ConfigParams::camDistance * 1.5f;
    angleVertical = ConfigParams::camAngleVertical;
    lerpFactorHeight = rise / (inAirViewAscending ? 10 : 20);
    lerpFactorDistance = 6 * lerpFactorHeight;
    if (inAirViewAscending) return;

    // Coming down, it tips to show where the ball will land.
    height = 0;
    angleVertical -= 0.75f * slope;
    lerpFactorAngleVertical = std::min(0.7f * rise, 2.0f);
}

/// The heading nearest `heading`, within 60 degrees, along which the ball, flying across as fast as it does now, would
/// come down on the ground. A ball thrown up at a slant, as off a trampoline that it crossed at an angle, flew on
/// towards the clouds; the camera looked after it, with the landing out of the picture, where the player could still
/// have steered back to it. One that comes down on its own way keeps that way.
///
/// Each look follows the ball's flight for up to some 25 steps, along up to 9 headings: the look is taken a few times
/// a second, and between looks the heading keeps the same swing from the ball's own way.
float OrbitCamera::LandingHeading(float heading, const Vector3& velocity) {
    constexpr float kStep = 15;
    constexpr float kMostSwing = 60;
    constexpr float kSlowest = 1;       ///< Slower across than this, a ball's heading means little.
    constexpr float kLookEvery = 0.1f;  ///< Seconds.
    const float across = length(Horizontal(velocity));
    if (across < kSlowest) return heading;
    if (Time::Now() < nextLandingLook) return heading + landingSwing;
    nextLandingLook = Time::Now() + kLookEvery;
    const auto comesDown = [&](float tried) {
        return ComesDownOnTheGround(Euler(0, tried, 0) * kForward * across + kUp * velocity.y);
    };
    landingSwing = NearestSwing(heading, kStep, kMostSwing, 1, comesDown).value_or(0);
    return heading + landingSwing;
}

/// Whether the ball, let fly from where it is at `velocity`, comes down on the ground. One that meets the near edge of
/// a landing comes down there too, and the landing is in the picture: turning the camera then turned the player's drag
/// as the ball came in.
bool OrbitCamera::ComesDownOnTheGround(Vector3 velocity) const {
    constexpr float kStepTime = 0.1f;
    constexpr float kLongestFlight = 2.5f;
    const auto* body = target->Get<SphereCollider>();
    const float radius = body ? body->Radius() : 0.5f;
    const Vector3 gravity = Physics::Gravity();
    Vector3 at = target->Position();
    for (float flown = 0; flown < kLongestFlight; flown += kStepTime) {
        const Vector3 step = velocity * kStepTime + gravity * (0.5f * Square(kStepTime));
        velocity += gravity * kStepTime;
        if (Physics::SphereCast({at, Normalized(step)}, radius, length(step), layer::kGround)) return true;
        at += step;
    }
    return false;
}

void OrbitCamera::OnBallLanded() {
    if (!std::exchange(inAirView, false)) return;
    height = 0;
    lerpFactorHeight = 1;
}

// From the side

void OrbitCamera::SwitchToLateralView() {
    const float pace = Clamp01(length(ball->velocity) / 18);
    angleVertical = ConfigParams::camAngleVertical;
    distance = ConfigParams::camDistance + 6 * pace;
    height = -3 * pace;
    lerpFactorDistance = 18;
    lerpFactorHeight = 6;
    lerpFactorAngleHorizontal = -1;
    acceleration = 0;
    slowMotionEnd = Time::Real() + 3 * pace;
    lateralView = true;
}

void OrbitCamera::FollowFromSide() {
    angleHorizontal = Heading(targetDirection) + 80;
    const bool slows = Time::Real() < slowMotionEnd;
    Time::SetScale(slows ? Lerp(Time::Scale(), 0.1f, 0.2f) : Lerp(Time::Scale(), 1.0f, 0.08f));
}

void OrbitCamera::EndLateralView() {
    // Only this view speeds time up again, so it must not leave the game in slow motion.
    if (std::exchange(lateralView, false) && !freezed) Time::SetScale(1);
    height = 0;
}

// In a zone

void OrbitCamera::OnZoneEntered(CameraHorizontalFollowMode viewType, SceneObject& zone) {
    const bool isFixed = viewType == CameraHorizontalFollowMode::fix;
    const Vector3 direction = !isFixed                       ? customTargetDirection
                              : IsEnteringFromTheFront(zone) ? -zone.Forward()
                                                             : zone.Forward();
    ForgetZone(zone);
    zones.push_back({zone, viewType, direction});
    FollowZone();
}

void OrbitCamera::OnZoneLeft(SceneObject& zone) {
    ForgetZone(zone);
    FollowZone();
}

/// Drops `zone` from those the ball is in, and any zone that has gone with its course.
void OrbitCamera::ForgetZone(const SceneObject& zone) {
    std::erase_if(zones, [&](const ZoneView& view) { return view.zone.Get() == &zone || !view.zone; });
}

/// Follows as the last zone entered that the ball is still in says, or normally outside them all.
void OrbitCamera::FollowZone() {
    if (zones.empty()) {
        horizontalFollow = CameraHorizontalFollowMode::normal;
        return;
    }
    horizontalFollow = zones.back().viewType;
    if (horizontalFollow == CameraHorizontalFollowMode::fix) customTargetDirection = zones.back().direction;
}

/// The camera looks along a zone away from the side that the ball came in at: the back, unless the ball is ahead of
/// the zone's middle. One that bounced back off a corner's wall, or rode to the edge of a deck, comes back in at the
/// zone's flank ahead of the middle, though it goes on along the zone's way, and was shown the way back; so a ball
/// ahead of the middle counts as coming in at the front only if it goes against the zone's way, or not at all.
bool OrbitCamera::IsEnteringFromTheFront(const SceneObject& zone) const {
    constexpr float kStill = 0.1f;  ///< Slower than this, a ball's way says nothing.
    if (Angle(zone.Forward(), target->Position() - zone.Position()) >= 90) return false;
    const Vector3 velocity = ball ? ball->velocity : kZero;
    return length(velocity) <= kStill || dot(velocity, zone.Forward()) < 0;
}

// Scripted

void OrbitCamera::FollowScript() {
    if (customBehaviour == kGateOpen) {
        distance = customDistance;
        lerpFactorDistance = 6;
    } else if (customBehaviour == kBallReset) {
        angleHorizontal = customAngleHorizontal;
        angleVertical = customAngleVertical;
        distance = customDistance;
        lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = lerpFactorDistance = 100;
    }
}

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    WatchSpawnPoint(kWatchSpawnPoint, Heading(SpawnPoint::GetSceneObject().Forward()));
    UpdateCamera();
}

void OrbitCamera::CustomBehaviourOnBallResetStart() {
    const Vector3 forward = SpawnPoint::GetSceneObject().Forward();
    const float angle = Angle(kForward, forward);
    WatchSpawnPoint(kBallReset, forward.x < 0 ? 360 - angle : angle);
}

void OrbitCamera::WatchSpawnPoint(std::string_view behaviour, float angle) {
    inAirView = false;
    customBehaviour = behaviour;
    customTarget = SpawnPoint::GetSceneObject();
    targetPosition = customTarget->Position();
    angleHorizontal = customAngleHorizontal = angle;
    angleVertical = customAngleVertical = ConfigParams::camAngleVertical;
    distance = customDistance = ConfigParams::camDistance + 2;
    height = 0;
    ApplyTargetValues();
}

void OrbitCamera::CustomBehaviourGateOpenStart(SceneObject& gate) {
    const bool fromBehind = Angle(gate.Position() - target->Position(), gate.Forward()) > 90;
    inAirView = false;
    customBehaviour = kGateOpen;
    customAngleHorizontal = EulerAngles(gate.Rotation()).y + (fromBehind ? 180 : 0);
    customAngleVertical = ConfigParams::camAngleVertical;
    customDistance = 6;
    acceleration = 0.3f;
    height = currentHeight = 0;
}

void OrbitCamera::EndBehaviour(std::string_view behaviour) {
    if (customBehaviour == behaviour) CustomBehaviourEndAll(0);
}

void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    ResetCustomValues();
    acceleration = useAcceleration;
}

void OrbitCamera::SetForGameStart() {
    angleHorizontal = Heading(targetDirection);
    angleVertical = ConfigParams::camAngleVertical;
    distance = 1.5f;
    height = acceleration = 0;
    customBehaviour = {};
    ApplyTargetValues();
}

void OrbitCamera::ApplyCustomValues() {
    currentTargetPosition = customTarget ? customTarget->Position() : targetPosition;
    currentAngleHorizontal = customAngleHorizontal;
    currentAngleVertical = customAngleVertical;
    currentDistance = customDistance;
    currentHeight = customHeight;
}

void OrbitCamera::ResetCustomValues() {
    customBehaviour = {};
    customTarget = nullptr;
    customTargetDirection = kForward;
    customAngleHorizontal = customAngleVertical = customDistance = customHeight = 0;
}

}  // namespace orb
