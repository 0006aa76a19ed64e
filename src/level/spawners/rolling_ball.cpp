/*
 * Sends a ball out in two stages: a tween slides the kinematic body forward, then its completion
 * hands the ball to physics with a push. Shot begins this through a routine that first waits for
 * the end of the next frame. OnFrame shrinks the ball by the height it has lost and destroys it at
 * the limit.
 */
#include "level/spawners/rolling_ball.h"

#include "engine/anim/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/event_manager.h"
#include "level/spawners/bullet_ball.h"
#include "play/course/level_controller.h"

namespace orb {
namespace {

constexpr float kLaunchDistance = 1.1f;
constexpr float kLaunchSeconds = 0.3f;
constexpr float kLaunchSpeed = 2;
constexpr float kFastestSpin = 20;

}  // namespace

void RollingBall::OnCreate() {
    rigidbody = Object().Require<RigidBody>();
    EventManager::WorldResetEvent.Subscribe(this, &RollingBall::OnWorldReset);
    LevelController::LevelDestroyEvent.Subscribe(this, &RollingBall::OnLevelDestroy);
}

void RollingBall::Shot(const Vector3& startPos) {
    startScale = Object().LocalScale();
    startPosition = startPos;
    rigidbody->SetKinematic(true);
    rigidbody->maxAngularVelocity = kFastestSpin;
    Object().SetPosition(startPos).Require<MeshRenderer>().SetEnabled(true);
    StartRoutine(ShotNextFrame(startPos + Object().Forward() * kLaunchDistance));
}

Routine RollingBall::ShotNextFrame(Vector3 endPosition) {
    co_await NextFrame{};
    co_await EndOfFrame{};
    moveTween = tween::Move(Object(), endPosition, kLaunchSeconds).SetEase(Ease::InSine).OnComplete([this] {
        OnMoveTweenComplete();
    });
}

void RollingBall::OnMoveTweenComplete() {
    Object().Require<MeshRenderer>().castShadows = true;
    rigidbody->SetKinematic(false);
    // A velocity change disregards mass, so heavy and light balls gain the same speed.
    rigidbody->AddForce(Object().Forward() * kLaunchSpeed, ForceMode::VelocityChange);
}

void RollingBall::OnFrame() {
    // With a limit of -100 the ball keeps its size for the first 75 of the fall, is at 0.4 after
    // 90 and is gone at 100.
    const float size = SizeNearEnd(startPosition.y - Object().Position().y, -destroyYLimit);
    if (size == 1) return;
    if (size == 0) return Object().Destroy();
    // Once it shrinks, it no longer collides, so nothing below can hold it up short of the limit.
    Object().SetLocalScale(startScale * size).Require<Collider>().SetEnabled(false);
}

void RollingBall::OnWorldReset() {
    Object().Require<MeshRenderer>().SetEnabled(false);
    // The tween's callback uses this ball, so the tween has to end first.
    moveTween.Kill();
    Object().Destroy();
}

void RollingBall::OnLevelDestroy(SceneObject& levelTransform) {
    if (Object().IsUnder(levelTransform)) moveTween.Kill();
}

}  // namespace orb
