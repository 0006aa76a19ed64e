/*
 * Flies a bullet straight by setting its velocity at each step, and removes it once it is as far
 * from its start as the end point was. CreateAt comes before Shot, and OnStep does nothing until
 * Shot has marked the bullet alive. The parent's z axis serves as a rail that HoldOnAxis returns
 * it to.
 */
#include "level/spawners/bullet_ball.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "foundation/sound/impact_emitter.h"
#include "play/run/game.h"

namespace orb {

BulletBall& BulletBall::CreateAt(SceneObject& spawner, const Template& bullet) {
    SceneObject& object = bullet.Instantiate();
    object.SetParent(&spawner);
    return object.SetRotation(spawner.Rotation() * Euler(-90, 0, 0)).Require<BulletBall>();
}

void BulletBall::OnCreate() {
    rigidbody = Object().Require<RigidBody>();
    if (soundCollision) soundSource = AddPositionalSource(Object(), soundCollision);
    EventManager::WorldResetEvent.Subscribe(this, &BulletBall::OnWorldReset);
}

void BulletBall::Shot(const Vector3& start_, const Vector3& end_, float speed_, bool shrink) {
    startScale = Object().LocalScale();
    startPosition = start_;
    speed = speed_;
    finalShrink = shrink;
    direction = Normalized(end_ - start_);
    distanceTotal = distance(start_, end_);
    isAlive = true;

    Object().SetPosition(start_).Require<MeshRenderer>().SetEnabled(true);
    rigidbody->SetKinematic(false);
    rigidbody->SetAngularVelocity(Object().Right() * Random::Shared().Range(3.0f, 6.0f));
}

void BulletBall::OnStep() {
    if (!isAlive) return;
    // Set anew each time, so a knock cannot slow or turn the bullet for good.
    rigidbody->SetVelocity(direction * speed);
    HoldOnAxis();

    const float distanceCurrent = distance(startPosition, rigidbody->Position());
    if (distanceCurrent >= distanceTotal) {
        Vanish();
        Game::UnloadResourcesLater();
    } else if (finalShrink) {
        // On a way of 8, the size is still 1 at 6 and has halved at 7.
        Object().SetLocalScale(startScale * SizeNearEnd(distanceCurrent, distanceTotal));
    }
}

void BulletBall::HoldOnAxis() {
    constexpr float kTolerance = 0.01f;
    const SceneObject* spawner = Object().Parent();
    if (!spawner) return;
    const Vector3 local = spawner->InverseTransformPoint(rigidbody->Position());
    if (std::max(std::abs(local.x), std::abs(local.y)) > kTolerance) {
        // Only the sideways drift is dropped; keeping z preserves the progress made.
        rigidbody->MovePosition(spawner->TransformPoint({0, 0, local.z}));
    }
}

void BulletBall::Vanish() {
    // Cleared along with the renderer, so the bullet neither flies on nor shows should the object
    // outlast this call.
    isAlive = false;
    Object().Require<MeshRenderer>().SetEnabled(false);
    Object().Destroy();
}

void BulletBall::OnContactBegin(const Collision&) {
    constexpr float kLoudestSpeed = 15;
    // The bullet's set speed decides the loudness, not the impact: 7.5 gives half, 15 or more
    // gives full.
    if (soundSource) Audio::PlayShotSound(soundCollision, Clamp01(speed / kLoudestSpeed), soundSource.Get());
}

}  // namespace orb
