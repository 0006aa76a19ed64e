#include "play/camera/orbit_camera.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/nearest_swing.h"
#include "play/config_params.h"
#include "play/layers.h"
#include "play/named_instance.h"

namespace orb {
namespace {

constexpr float kMaxTurnPerFrame = 5;
constexpr float kFastestTurn = 5;
constexpr float kFixedTurn = 1.5f;
/// A fixed zone's way may climb, as over a lift, and the camera tips up with it, but never so far that the eye drops
/// below the ball, where the dock's bar or the floor would fill the picture.
constexpr float kLowestFixedPitch = 0;
/// Seconds over which the ball's travel is averaged.
constexpr float kTravelTime = 0.5f;
constexpr float kSteadyTurnPerSecond = 30;
/// The share of its way back out that the camera makes in a second, once the scenery lets it.
constexpr float kOpenUpRate = 3;
/// Within this of its place, the camera takes it.
constexpr float kOpenUpSnap = 0.05f;
/// Above the ball, where the eye must see past whatever lies between them.
constexpr float kHeadroom = 2;
constexpr float kThinSight = 0.01f;

/// A ball whose way swings further than this from where it went a moment ago has been knocked: no bend turns it so
/// fast. A glance off a block's edge turns it over a few frames, none of which turns it far.
constexpr float kBumpTurn = 30;
constexpr float kMomentTime = 0.1f;
/// Slower than this, a ball's way says too little to tell a knock.
constexpr float kBumpSpeed = 1;
/// Seconds for which the camera keeps its heading after a knock.
constexpr float kBumpHold = 1;
/// Faster than this, a ball that swings is one that a kerb turns on along its road, as on a snake.
constexpr float kFastestKnock = 6;
/// A finger that moves this many pixels of the reference screen in a frame, and more than twice as far across the
/// screen as up or down it, pushes the ball aside.
constexpr float kLeastAsideDrag = 2;
/// Seconds after a fixed view in which the camera comes round to a ball that rolls on, however slowly.
constexpr float kBackFromFixTime = 3;
/// Slower than this, a ball in a bend is not led into it.
constexpr float kLeadSpeed = 2;
/// Seconds of a bend's turn that the camera looks ahead into it, and the most that it leads by.
constexpr float kLeadTime = 0.6f;
constexpr float kMostLead = 20;
/// Seconds over which the ball's rate of turn is averaged.
constexpr float kTurnRateTime = 1;
/// Slower than this, a ball on the ground creeps, and the way it creeps says little of the way on.
constexpr float kSureSpeed = 2;
/// The furthest that the camera turns after a creeping ball from where it looked when the ball last rolled on surely.
constexpr float kMostCreepingTurn = 45;
/// A creeping ball that goes further than this from where the camera looked when it last rolled on surely has turned
/// back, and nearer than the second it goes on again. Slower than the third, its way is too small to tell.
constexpr float kTurnedBack = 90;
constexpr float kGoesOnAgain = 75;
constexpr float kLeastBackSpeed = 0.3f;
/// Seconds for which a ball that turned back must roll surely that way before the camera believes it goes that way.
constexpr float kRollBackTime = 4;
/// How far along the road from a ball at rest the camera wants to see clear of kerbs and walls, or to see the road, and
/// how far above or below the ball the road may be there.
constexpr float kRoadAhead = 4;
constexpr float kRoadBelow = 2;

/// The share of its turning pace that the camera gives to a heading `gap` degrees from its own. A bend turns the ball
/// a little at a time, and the camera keeps up; a push sideways, a glance off a wall or a ball that creeps to and fro
/// while it waits swings the heading far at once, and the camera is slow to believe it. Were it not, a moment's
/// sideways roll would turn the picture to a wall or the drop, and the player's drag with it.
float Agreement(float gap) {
    constexpr float kBelieved = 30;
    constexpr float kDoubted = 90;
    constexpr float kLeast = 0.05f;
    return std::lerp(1.0f, kLeast, Clamp01((std::abs(gap) - kBelieved) / (kDoubted - kBelieved)));
}

}  // namespace

OrbitCamera* OrbitCamera::GetInstance() {
    return NamedInstance<OrbitCamera>("Z Camera");
}

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (std::abs(angle) > 360) angle -= 360 * Sign(angle);
    return std::clamp(angle, min, max);
}

float OrbitCamera::Heading(const Vector3& direction) {
    if (NearlyEqual(Horizontal(direction), kZero)) return 0;
    return NormalizeAngle(Degrees(std::atan2(direction.x, direction.z)));
}

void OrbitCamera::Enable(bool enable) {
    camera->SetEnabled(enable);
}

void OrbitCamera::OnFirstFrame() {
    ball = target->Get<BallBehaviour>();
    targetPosition = target->Position();
    ApplyTargetValues();
    currentHeight = 0;
    UpdateCamera();
    Listen();
}

void OrbitCamera::Listen() {
    BallBehaviour::BallLiftOffEvent.Subscribe(this, [this] {
        if (ball->velocity.y > 1) SwitchToAirView();
    });
    BallBehaviour::BallInAirPeakedEvent.Subscribe(this, [this] { inAirViewAscending = false; });
    BallBehaviour::BallLandedEvent.Subscribe(this, &OrbitCamera::OnBallLanded);

    BallBehaviour::BallResetEvent.Subscribe(this, [this] {
        zones.clear();
        FollowZone();
        travel = lastVelocity = recentVelocity = kZero;
        turnRate = bumpHold = backFromFix = 0;
        rollBack = -1;
    });
    CameraViewTrigger::CameraViewTriggerExitEvent.Subscribe(
        this, [this](CameraHorizontalFollowMode, SceneObject& zone) {
            const bool wasFixed = horizontalFollow == CameraHorizontalFollowMode::fix;
            OnZoneLeft(zone);
            if (wasFixed && horizontalFollow == CameraHorizontalFollowMode::normal) backFromFix = kBackFromFixTime;
        });
    CameraViewTrigger::CameraViewTriggerEnterEvent.Subscribe(this, &OrbitCamera::OnZoneEntered);

    EventManager::GameFreezeEvent.Subscribe(this, [this] {
        freezed = true;
        shaking = false;
    });
    EventManager::GameUnfreezeEvent.Subscribe(this, [this] { freezed = false; });
}

void OrbitCamera::OnAfterFrame() {
    if (!camera->IsEnabled() || freezed || !target) return;

    const Vector3 velocity = Aim();
    NoteTurn(velocity);
    travel += (velocity - travel) * Clamp01(Time::Delta() / kTravelTime);
    const float slope = std::clamp(90 - Angle(kUp, targetDirection), -60.0f, 90.0f);
    targetDirection.y = 0;
    lateralView ? FollowFromSide() : Follow(velocity, slope);
    if (inAirView) FollowInAir(velocity, slope);
    FollowScript();

    if (lerpUpdate) Ease();
    if (std::exchange(instantToTarget, false) || !lerpUpdate) ApplyTargetValues();
    UpdateCamera();
}

/// Picks the point and the direction to look along, and gives the velocity of what is followed.
Vector3 OrbitCamera::Aim() {
    if (customBehaviour.empty()) {
        const bool isFixed = horizontalFollow == CameraHorizontalFollowMode::fix;
        targetDirection = isFixed ? customTargetDirection : Normalized(ball->heading);
        targetPosition = target->Position();
        return ball->velocity;
    }
    if (customTarget) {
        targetDirection = customTarget->Forward();
        targetPosition = customTarget->Position();
    }
    return kZero;
}

void OrbitCamera::Follow(const Vector3& velocity, float slope) {
    const float speed = length(velocity);
    const bool isFixed = horizontalFollow == CameraHorizontalFollowMode::fix;
    angleHorizontal = Heading(targetDirection);
    // A ball thrown up, as off a trampoline, is shown where it can come down. Only the air view looks for that: on a
    // hop along a banked bend it swung the picture into the bend.
    if (inAirView && !isFixed) angleHorizontal = LandingHeading(angleHorizontal, velocity);
    angleVertical = ConfigParams::camAngleVertical - (lockVertical ? 0 : slope);
    if (isFixed) angleVertical = std::max(angleVertical, kLowestFixedPitch);
    distance = ConfigParams::camDistance + (Square(speed + 4) - Square(4)) / 100;
    // A fixed zone's way that climbs, as a lift's does, draws the camera back, so that where it climbs to is in the
    // picture while the ball waits at its foot. Tipping the camera up instead would change the way that a drag steers.
    if (isFixed && slope > 0) distance += ConfigParams::camDistance * std::min(std::tan(Radians(slope)), 1.0f);

    // A slow ball's heading means little, so the camera hardly turns after it, nor after one that only circles or
    // rocks where it is. A fixed zone's heading is the way on whatever the ball does, and the camera comes round to it
    // even when the ball has stopped against a wall.
    const float slowestTurn = horizontalFollow == CameraHorizontalFollowMode::slow  ? 0.2f
                              : horizontalFollow == CameraHorizontalFollowMode::fix ? kFixedTurn
                                                                                    : 0;
    const float belief =
        isFixed ? 1 : Agreement(DeltaAngle(currentAngleHorizontal, angleHorizontal)) * Steadiness(velocity);
    const float pace = std::min(0.5f * LengthSquared(Horizontal(velocity)), kFastestTurn);
    // A ball on the ground that has just turned back, as one does that rocks to and fro while it waits, shows no way
    // on at all, and the camera keeps its own heading: turning after it at the slow steady pace of a stopped ball, it
    // went round and round while the ball waited. One knocked aside by a block or a kerb shows no way on either: the
    // camera swung after it, and the player's next drag pushed the ball on into the kerb.
    if (isFixed && speed < kBumpSpeed) angleHorizontal = OpenHeading(angleHorizontal);
    const bool knocked = bumpHold > 0 && !isFixed;
    if (!ball->isAirborne && ((pace > 0 && belief == 0) || knocked)) {
        angleHorizontal = currentAngleHorizontal;
    } else if (!isFixed && belief > 0) {
        angleHorizontal += Lead(velocity);
    }
    // A creeping ball that curls round, as one does that slides down a banked bend's low side and rolls back along its
    // kerb, turned the camera round with it, and the player lost the way on.
    const bool sure = isFixed || ball->isAirborne || ball->initState || speed >= kSureSpeed;
    if (RollsBack(velocity, sure)) {
        angleHorizontal = sureHeading;
    } else if (sure) {
        sureHeading = currentAngleHorizontal;
    } else {
        const float creep = DeltaAngle(sureHeading, angleHorizontal);
        angleHorizontal = sureHeading + std::clamp(creep, -kMostCreepingTurn, kMostCreepingTurn);
    }
    // A ball at rest against a kerb or a block, pushed there at a slant, showed the kerb and the clouds beyond it.
    const bool rests = !isFixed && !ball->isAirborne && !ball->initState && speed < kBumpSpeed;
    const float resting = angleHorizontal;
    if (rests) angleHorizontal = RoadHeading(angleHorizontal);
    const bool turnsToTheRoad = angleHorizontal != resting;
    // Out of a corner's fixed view, a ball that rolls on slowly along the road would turn the camera back to it only
    // at a slow ball's pace, and the picture stayed turned to the corner's diagonal for seconds.
    const bool rollsOn = speed > kBumpSpeed && backFromFix > 0 && !knocked;
    lerpFactorAngleHorizontal = std::max(pace * belief, rollsOn ? kFixedTurn * belief : slowestTurn);
    if (turnsToTheRoad) lerpFactorAngleHorizontal = kFixedTurn;
    lerpFactorAngleVertical = std::min(speed + 0.1f, 2.0f);
    lerpFactorDistance = 4;
    if (speed < 0.01f && ball->initState) lerpFactorAngleHorizontal = lerpFactorAngleVertical = 5;
}

/// Whether the ball rolls back the way it came after it stalled, as one does that fails to climb out of a banked bend
/// or up a slope and rolls back along the kerb, or that the player pulls back for a run-up. Its way then shows the way
/// back, and the camera went round with it, so that "forward" took it back to the checkpoint. The camera keeps looking
/// where it looked when the ball last rolled on surely, until the ball goes on that way again, or has rolled back
/// surely for some seconds.
bool OrbitCamera::RollsBack(const Vector3& velocity, bool sure) {
    const float speed = length(Horizontal(velocity));
    const float off = std::abs(DeltaAngle(sureHeading, Heading(velocity)));
    if (horizontalFollow == CameraHorizontalFollowMode::fix || ball->isAirborne || ball->initState) {
        rollBack = -1;
    } else if (rollBack < 0) {
        if (!sure && speed > kLeastBackSpeed && off > kTurnedBack) rollBack = 0;
    } else if (off < kGoesOnAgain || rollBack > kRollBackTime) {
        rollBack = -1;
    } else if (speed >= kSureSpeed) {
        rollBack += Time::Delta();
    }
    return rollBack >= 0;
}

/// Notes a knock or a push aside, which swing the ball's way at once, and the rate at which a bend turns it.
void OrbitCamera::NoteTurn(const Vector3& velocity) {
    const float delta = Time::Delta();
    bumpHold = std::max(bumpHold - delta, 0.0f);
    backFromFix = std::max(backFromFix - delta, 0.0f);
    const Vector3 before = std::exchange(lastVelocity, velocity);
    if (delta <= 0) return;
    const Vector3 moment = std::exchange(recentVelocity, Lerp(recentVelocity, velocity, Clamp01(delta / kMomentTime)));
    const bool moves = length(Horizontal(before)) > kBumpSpeed && length(Horizontal(velocity)) > kBumpSpeed;
    const float turn = moves ? DeltaAngle(Heading(before), Heading(velocity)) : 0;
    const bool swung = length(Horizontal(moment)) > kBumpSpeed && moves &&
                       std::abs(DeltaAngle(Heading(moment), Heading(velocity))) > kBumpTurn;
    // On ice a ball glances from kerb to kerb along its road, and the camera follows it.
    const bool slow = length(velocity) < kFastestKnock && !ball->isOnSlippery;
    // A ball pushed aside by the player, round a block or back to the road's middle, is steered, not turned: the
    // camera swung after it to the kerb, and the next push forward went into the kerb.
    const Vector3 drag = ball->touchOffset;
    const bool pushedAside = std::abs(drag.x) > 2 * std::abs(drag.y) && length(drag) > kLeastAsideDrag;
    if (slow && (swung || (pushedAside && !ball->isAirborne))) bumpHold = kBumpHold;
    const bool turns = moves && bumpHold == 0 && !ball->isAirborne;
    turnRate = Lerp(turnRate, turns ? turn / delta : 0, Clamp01(delta / kTurnRateTime));
}

/// How far ahead into a bend the camera looks: following the ball's way alone, it showed the outer kerb that the ball
/// rode, and the way on at the side of the picture. Only a road banked into the turn counts as a bend: a ball steered
/// or pushed about on a level floor turns too, and leading after it would swing the picture further.
float OrbitCamera::Lead(const Vector3& velocity) const {
    constexpr float kLeastBank = 0.07f;  ///< The sine of 4 degrees.
    if (length(velocity) < kLeadSpeed || horizontalFollow != CameraHorizontalFollowMode::normal) return 0;
    // On ice the ball slides wide of the road's turn, and leading after it looked off the road.
    if (ball->isOnSlippery) return 0;
    // Rails and pipes lean under a ball that balances on them, which is no bend.
    const auto ground = Physics::Raycast({target->Position(), kDown}, 1, LayerBits::Of({layer::kFloor}));
    if (!ground) return 0;
    const float bank = dot(ground->normal, cross(kUp, Normalized(Horizontal(velocity))));
    if (std::abs(bank) < kLeastBank || Sign(bank) != Sign(turnRate)) return 0;
    return std::clamp(turnRate * kLeadTime, -kMostLead, kMostLead);
}

/// The heading nearest `heading` from which the eye, where the rig would put it, is in the open. A ball stopped in the
/// outer corner of a corner's fixed view had the eye behind the outer wall, and it was pulled in against the ball, so
/// that the wall filled the picture.
float OrbitCamera::OpenHeading(float heading) const {
    const auto open = [this](float tried) { return IsInTheOpen(tried); };
    return heading + NearestSwing(heading, 15, 60, 1, open).value_or(0);
}

/// The heading nearest `heading`, within 90 degrees, along which the road goes on from a ball at rest against a kerb or
/// a block: along the kerb, clear of it, or, for a ball wedged between a low block and the kerb, over the block. Of two
/// as near, the one toward where the camera looked when the ball last rolled on surely. A ball at rest before a gap or
/// a drop, clear of everything, keeps the heading that it has.
float OrbitCamera::RoadHeading(float heading) const {
    constexpr float kStep = 10;
    constexpr float kMostSwing = 90;
    if (IsClearAhead(heading) || HasRoadAhead(heading)) return heading;
    const float toward = DeltaAngle(heading, sureHeading) < 0 ? -1.0f : 1.0f;
    const auto alongTheKerb = [this](float tried) { return IsClearAhead(tried) && HasRoadAhead(tried); };
    const auto overTheBlock = [this](float tried) { return HasRoadAhead(tried); };
    if (const auto along = NearestSwing(heading, kStep, kMostSwing, toward, alongTheKerb)) return heading + *along;
    return heading + NearestSwing(heading, kStep, kMostSwing, toward, overTheBlock).value_or(0);
}

/// The way from the ball along its floor at `heading`.
Vector3 OrbitCamera::AlongTheFloor(float heading) const {
    const Vector3 way = Euler(0, heading, 0) * kForward;
    const auto ground = Physics::Raycast({target->Position(), kDown}, 1, layer::kGround);
    return ground ? Normalized(way - ground->normal * dot(way, ground->normal)) : way;
}

/// Whether the ball could roll on along `heading` for a while without meeting anything that stands still. A sphere a
/// little smaller than the ball passes a kerb that the ball rests against, and the floor under it.
bool OrbitCamera::IsClearAhead(float heading) const {
    constexpr float kShareOfBall = 0.8f;
    const auto* body = target->Get<SphereCollider>();
    const float radius = kShareOfBall * (body ? body->Radius() : 0.5f);
    const Ray line{target->Position(), AlongTheFloor(heading)};
    return !Physics::SphereCast(line, radius, kRoadAhead, LayerBits::All(), Solids::Still);
}

/// Whether there is ground near and further along `heading`, where the bottom of the picture looks.
bool OrbitCamera::HasRoadAhead(float heading) const {
    const Vector3 way = AlongTheFloor(heading);
    for (const float reach : {kRoadAhead / 2, kRoadAhead}) {
        const Vector3 above = target->Position() + way * reach + kUp * kRoadBelow;
        if (!Physics::Raycast({above, kDown}, 2 * kRoadBelow, layer::kGround)) return false;
    }
    return true;
}

bool OrbitCamera::IsInTheOpen(float heading) const {
    const Vector3 offset = Euler(angleVertical, heading, 0) * Vector3(0, 1, -distance);
    const Ray line{currentTargetPosition, Normalized(offset)};
    return !Physics::SphereCast(line, ClearRadius(), length(offset), LayerBits::All(), Solids::Still);
}

/// How nearly the ball goes on the way it has been going for the last half second: 1 for a ball that rolls on or
/// round a bend, little for one that circles or rocks where it is, and none just after it turned back.
float OrbitCamera::Steadiness(const Vector3& velocity) const {
    const Vector2 now(velocity.x, velocity.z);
    const Vector2 lately(travel.x, travel.z);
    const float both = length(now) * length(lately);
    return both < 1e-6f ? 1 : Clamp01(dot(now, lately) / both);
}

void OrbitCamera::Ease() {
    EaseHeading();
    currentAngleVertical = Lerp(currentAngleVertical, angleVertical, Share(lerpFactorAngleVertical));
    currentDistance = Lerp(currentDistance, distance, Share(lerpFactorDistance));
    currentHeight = Lerp(currentHeight, height, Share(lerpFactorHeight));
    // The ball itself is followed without lag.
    const bool lags = customBehaviour == kFly;
    currentTargetPosition =
        lags ? Lerp(currentTargetPosition, targetPosition, Share(lerpFactorTargetPosition)) : targetPosition;
    acceleration = std::min(acceleration + Time::Delta(), 1.0f);
}

void OrbitCamera::EaseHeading() {
    const float gap = DeltaAngle(currentAngleHorizontal, angleHorizontal);
    const float turn = lerpFactorAngleHorizontal > 0
                           ? std::clamp(gap * Share(lerpFactorAngleHorizontal), -kMaxTurnPerFrame, kMaxTurnPerFrame)
                           : std::clamp(gap, -kSteadyTurnPerSecond, kSteadyTurnPerSecond) * Time::Delta();
    currentAngleHorizontal = angleHorizontal - gap + turn;
}

float OrbitCamera::Share(float rate) const {
    return Clamp01(rate * acceleration * Time::Delta());
}

void OrbitCamera::ApplyTargetValues() {
    openReach = std::numeric_limits<float>::max();
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    currentHeight = height;
}

void OrbitCamera::SetDefaultLerpFactors() {
    lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = 6;
    lerpFactorDistance = lerpFactorHeight = 6;
}

void OrbitCamera::UpdateCamera() {
    const Quaternion rotation = Euler(currentAngleVertical, currentAngleHorizontal, 0);
    const Vector3 offset = rotation * Vector3(0, 1, -currentDistance) + kUp * currentHeight;
    // The camera itself may be shaken or drawn back from the rig.
    const Vector3 eyeOnRig = rotation * camera->Object().LocalPosition();
    Object().SetPosition(currentTargetPosition + KeepInTheOpen(offset + eyeOnRig) - eyeOnRig).SetRotation(rotation);
    // A wall can come between the rig and the ball; the ball must still be seen, as it is what the player steers.
    const auto* body = target->Get<SphereCollider>();
    camera->keepVisible = body ? std::optional(Sphere{target->Position(), body->Radius()}) : std::nullopt;
}

/// The angles and the distance are the rig's, and the ball steers by them; only the eye is moved, along its line to
/// the ball, to stay out of the scenery and in front of anything between them that stands higher than the ball. It is
/// pulled in at once and eases back out. Moving things are left out: they come and go too fast for a camera to follow.
Vector3 OrbitCamera::KeepInTheOpen(const Vector3& eyeOffset) {
    const float reach = length(eyeOffset);
    if (reach < kOpenUpSnap) return eyeOffset;
    const Ray line{currentTargetPosition, eyeOffset / reach};
    const auto hit = Physics::SphereCast(line, ClearRadius(), reach, LayerBits::All(), Solids::Still);
    const bool isOut = openReach == std::numeric_limits<float>::max();
    if (hit && isOut && !IsShutOut(currentTargetPosition + eyeOffset)) return eyeOffset;
    const float open = hit ? hit->distance : reach;
    openReach = std::min(open, Lerp(openReach, open, Clamp01(kOpenUpRate * Time::Delta())));
    if (!hit && openReach > reach - kOpenUpSnap) openReach = std::numeric_limits<float>::max();
    return line.direction * std::min(openReach, reach);
}

/// Whether the eye is in the scenery, or behind something that hides more than the ball. A low block by the ball hides
/// at most the ball, which shows through it; pulling in past such a block would fill the picture with the ball.
bool OrbitCamera::IsShutOut(const Vector3& eye) const {
    if (Physics::OverlapsSphere(eye, ClearRadius(), LayerBits::All(), Solids::Still)) return true;
    const Vector3 sight = currentTargetPosition + kUp * kHeadroom - eye;
    const Ray line{eye, Normalized(sight)};
    return Physics::SphereCast(line, kThinSight, length(sight), LayerBits::All(), Solids::Still).has_value();
}

/// Wide enough to keep the scenery off the near plane, but narrower than the ball, or a sphere that starts on the
/// ball's floor would not meet it.
float OrbitCamera::ClearRadius() const {
    constexpr float kShareOfBall = 0.9f;
    const auto* body = target->Get<SphereCollider>();
    const float reach = camera->NearPlaneReach();
    return body ? std::min(reach, kShareOfBall * body->Radius()) : reach;
}

void OrbitCamera::Shake(float shakeDuration, float shakeMagnitude) {
    if (!std::exchange(shaking, true)) StartRoutine(ShakeRoutine(shakeDuration, shakeMagnitude));
}

Routine OrbitCamera::ShakeRoutine(float duration, float magnitude) {
    Random& random = Random::Shared();
    for (float elapsed = 0; elapsed < duration && shaking && !ball->isAirborne;) {
        elapsed += Time::Delta();
        const float reach = magnitude * InverseLerp(duration, 0.75f * duration, elapsed);
        camera->Object().SetLocalPosition({random.Range(-reach, reach), random.Range(-reach, reach), 0});
        co_await NextFrame{};
    }
    shaking = false;
    camera->Object().SetLocalPosition(kZero);
}

Routine OrbitCamera::RenderOnce() {
    co_await EndOfFrame{};
    if (camera->targetTexture) camera->Render();
}

}  // namespace orb
