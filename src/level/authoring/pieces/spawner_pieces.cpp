/*
 * Holds the spawners' settings to their limits and gets the pieces ready for the game. Two of them
 * copy their values to a runtime spawner on the same object, destroy their editing markers and end
 * with HandOver, which removes the controller. The other one stays and shoots from OnStep.
 */
#include "level/authoring/pieces/spawner_pieces.h"

#include "level/spawners/ball_spawners.h"
#include "level/spawners/bullet_ball.h"

namespace orb {
namespace {

// The interval is limited first, because the variation's limit is a share of it: 0.05 and 1 become
// 0.1 and 0.04.
void ClampTiming(SpawnTiming& timing) {
    timing.interval = std::max(timing.interval, 0.1f);
    timing.intervalVariation = std::min(timing.intervalVariation, 0.4f * timing.interval);
}

/// Leaves the piece to its new spawner.
void HandOver(ControllerGeneric& controller, const SpawnTiming& timing, SpawnTiming& spawner) {
    // `timing` is a part of the controller itself, so it is copied before Destroy.
    spawner = timing;
    if (controller.remoteControl) controller.remoteControl->controller = nullptr;
    controller.Destroy();
}

}  // namespace

void BulletSettings::Clamp() {
    ClampTiming(*this);
    bulletSpeed = std::max(bulletSpeed, 0.1f);
}

void RollingBallSettings::Clamp() {
    ClampTiming(*this);
}

void ControllerBulletBallSpawner::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsBulletBallSpawner>();
}

void ControllerBulletBallSpawner::OnStep() {
    // While the piece is inactive the clock does not tick either, so no shot builds up.
    if (!isActive || !clock.Tick(*this)) return;
    const Vector3 start = Object().Position();
    BulletBall::CreateAt(Object(), bulletBall).Shot(start, start + Object().Forward() * bulletRange, bulletSpeed, true);
}

void ControllerBulletBallSpawner2::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsBulletBallSpawner2>();
}

// With a range of 10 the markers sit at -4.5 and 4.5 along z.
void ControllerBulletBallSpawner2::Setup() {
    const Vector3 end = kForward * (bulletRange / 2 - kMarkerInset);
    spawner->SetLocalPosition(-end);
    receiver->SetLocalPosition(end);
}

void ControllerBulletBallSpawner2::PrepareForGame() {
    // The portals may hang from the markers, so they are moved out before those are destroyed.
    for (const auto& portal : {startPortal, endPortal}) portal->SetParent(&Object());
    auto& runtime = Object().Add<BulletBallSpawner2>();
    runtime.bulletBall = bulletBall;
    runtime.bulletSpeed = bulletSpeed;
    runtime.bulletEndLocal = receiver->LocalPosition();
    spawner->Destroy();
    receiver->Destroy();
    HandOver(*this, *this, runtime);
}

void ControllerRollingBallSpawner::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsRollingBallSpawner>();
}

void ControllerRollingBallSpawner::PrepareForGame() {
    auto& runtime = Object().Add<RollingBallSpawner>();
    runtime.rollingBall = rollingBall;
    runtime.fallDistance = fallDistance;
    ballDummy->Destroy();
    HandOver(*this, *this, runtime);
}

}  // namespace orb
