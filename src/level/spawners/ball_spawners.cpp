/*
 * Ticks a clock while the spawner is active and, whenever a shot is due, makes a projectile from a
 * template and sends it off from the spawner's position.
 */
#include "level/spawners/ball_spawners.h"

#include "level/spawners/bullet_ball.h"
#include "level/spawners/rolling_ball.h"

namespace orb {

void BallSpawner::OnStep() {
    if (IsActive() && clock.Tick(*this)) Shoot();
}

void BulletBallSpawner2::OnCreate() {
    BallSpawner::OnCreate();
    Activate();
}

void BulletBallSpawner2::Shoot() {
    BulletBall::CreateAt(Object(), bulletBall)
        .Shot(Object().Position(), Object().TransformPoint(bulletEndLocal), bulletSpeed, false);
}

void RollingBallSpawner::Shoot() {
    SceneObject& object = rollingBall.Instantiate();
    object.SetParent(&Object());
    object.SetRotation(Object().Rotation() * object.Rotation());
    auto& ball = object.Require<RollingBall>();
    // The limit is a negative height: a fallDistance of 100 becomes -100.
    ball.destroyYLimit = -fallDistance;
    ball.Shot(Object().Position());
}

}  // namespace orb
