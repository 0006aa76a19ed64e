/*
 * Runs the ball through its states: stopped, resumed, reset and finished. StopMovement makes the
 * body kinematic, and ResumeMovement releases it at rest; Reset does the first at once and the
 * second after a delay. The fields velocity and angularVelocity are copies that the sound, the
 * heading and the visible ball go by. They are read from the body while physics drives it, and set
 * by hand while it is kinematic. Touch and game events reach the ball through subscriptions that
 * last while it is enabled.
 */
#include "play/ball/ball_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "play/camera/orbit_camera.h"
#include "play/course/level_end.h"
#include "play/course/spawn_point.h"
#include "play/named_instance.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {

BallBehaviour* BallBehaviour::GetInstance() {
    return NamedInstance<BallBehaviour>("TheBall");
}

// Compares scene objects and not colliders, so whichever collider of the ball's object is passed
// counts. The answer is false until OnCreate has set Instance.
bool BallBehaviour::IsBall(const Collider& collider) {
    return Instance && &collider.Object() == &Instance->Object();
}

void BallBehaviour::OnCreate() {
    Instance = this;
    theCollider = Object().Get<SphereCollider>();
    rigidbody = Object().Get<RigidBody>();
    // Physics must not move the ball before it is let go; Freeze, which ResumeMovement calls, ends
    // this state.
    rigidbody->SetKinematic(true);
    rigidbody->maxAngularVelocity = 53;
}

void BallBehaviour::OnEnable() {
    subscriptions = {
        EventManager::OneTouchBeginEvent.Subscribe(this, &BallBehaviour::OneTouchBegin),
        EventManager::OneTouchMoveEvent.Subscribe(this, &BallBehaviour::OneTouchMove),
        EventManager::OneTouchEndEvent.Subscribe(this, &BallBehaviour::OneTouchEnd),
        EventManager::GameFreezeEvent.Subscribe(this, &BallBehaviour::OnGameFreeze),
        EventManager::GameUnfreezeEvent.Subscribe(this, &BallBehaviour::OnGameUnfreeze),
        LevelEnd::LevelEndEnterEvent.Subscribe(this, &BallBehaviour::OnLevelEnd),
    };
}

void BallBehaviour::OnDisable() {
    for (Subscription& subscription : subscriptions) subscription.End();
}

void BallBehaviour::OnFirstFrame() {
    Audio::followTarget = Object();
    orbitCamera = OrbitCamera::GetInstance();
    screenTouchMultiplier = Utils::GetScreenTouchMultiplier();
}

void BallBehaviour::OnFrame() {
    EaseRollSound();
    if (Game::gameState == GameState::Paused) return;
    CheckFall();
    if (const auto fps = frameRate.Sample()) {
        screenTouchLimit = Utils::GetScreenTouchLimit(true, *fps);
        screenTouchMultiplier = Utils::GetScreenTouchMultiplier();  // The window may have been resized.
    }
}

void BallBehaviour::OnGameFreeze() {
    processTouch = false;
    Audio::StopRollingSound();
}

void BallBehaviour::StopMovement() {
    // A resume left over from Reset would otherwise set the ball going again after this stop.
    pendingResume.Stop();
    isActive = processTouch = false;
    rigidbody->SetKinematic(true);
    // Cleared by hand, because a kinematic body is not read back. The old speed would go on
    // feeding the heading and the rolling sound.
    velocity = angularVelocity = kZero;
    soundRollVolume = 0;
}

void BallBehaviour::ResumeMovement() {
    isActive = processTouch = true;
    drag.Drop();
    Freeze();
    rigidbody->WakeUp();
    FireBallResumed();
}

// This does not hold the ball in place: it hands the body back to physics with both speeds at
// zero, so that it starts from rest.
void BallBehaviour::Freeze() {
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularVelocity(kZero);
}

void BallBehaviour::Reset(float resumeDelay) {
    // A glide still under way would drag the ball back to the level's end and then finish the
    // game.
    KillLevelEndTween();
    FireBallReset();
    StopMovement();
    freeFallStartY.reset();
    dying = false;
    initState = true;
    // These contacts belong to the place it is leaving; kept, they could still mark it as slippery
    // or choose its rolling sound.
    currentContacts.clear();
    SetToSpawnPoint();
    // Has to follow StopMovement, which cancels the pending resume. Two quick resets thus lead to
    // one resume, timed from the second.
    pendingResume = CallAfter(resumeDelay, &BallBehaviour::ResumeMovement);
}

void BallBehaviour::SetToSpawnPoint() {
    const SceneObject& spawn = SpawnPoint::GetSceneObject();
    Place(spawn.Position(), spawn.Forward());
}

void BallBehaviour::SetToNeutralPosition() {
    Place(Vector3(10000), kForward);
}

void BallBehaviour::Place(const Vector3& position, const Vector3& direction) {
    Object().SetPosition(position);
    heading = direction;
}

void BallBehaviour::AutoBrake() {
    autoBraking = true;
    drag.Drop();
}

// Takes the body away from physics, so that the given pose alone decides where it is. The speeds
// are merely stored, for the sound, the heading and the visible ball.
void BallBehaviour::SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3& velocity_,
                                  const Vector3& angularVelocity_) {
    isActive = true;
    rigidbody->SetKinematic(true);
    rigidbody->MovePosition(position_);
    rigidbody->MoveRotation(Normalized(rotation_));
    velocity = velocity_;
    angularVelocity = angularVelocity_;
}

BallRecord BallBehaviour::GetRecordData() {
    record.position = rigidbody->Position();
    record.rotation = rigidbody->Rotation();
    record.velocity = velocity;
    record.angularVelocity = angularVelocity;
    // Copied before the flag is cleared, so that a touch is reported by a single record. The
    // touch's position and state stay behind from the last one.
    BallRecord result = record;
    record.touch = false;
    return result;
}

Vector3 BallBehaviour::GetRigidbodyPosition() const {
    return rigidbody->Position();
}

// Passes the present rotation and speeds through unchanged, but also leaves the body kinematic and
// isActive true.
void BallBehaviour::SetRigidbodyPosition(const Vector3& newPosition) {
    SetManualData(newPosition, Object().Rotation(), velocity, angularVelocity);
}

void BallBehaviour::OnLevelEnd(SceneObject& levelEnd) {
    constexpr Vector3 kRestingPlace{0, 0.75f, 0};
    constexpr float kGlideSeconds = 0.4f;

    StopMovement();
    const Sequence finish(this);
    RunShell* shell = RunShell::Current();
    // On a bonus map the sequence holds nothing but the callback, so the ball finishes where it
    // stopped. Without a shell it glides as on an ordinary map.
    if (!shell || !shell->Flags().mapbonus) {
        const auto move = [this](const Vector3& position) { SetRigidbodyPosition(position); };
        finish.Append(
            Tween::FromTo(this, move, GetRigidbodyPosition(), levelEnd.Position() + kRestingPlace, kGlideSeconds)
                .SetEase(Ease::OutCubic));
    }
    levelEndTween = finish.AppendCallback([this] { LevelEndAnimationFinished(); });
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

}  // namespace orb
