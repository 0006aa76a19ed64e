/*
 * Draws the ball as two nested turns. The outer object follows the ball's position and turns to
 * face along its axle, and rotationParent spins inside it about that axle. lookVelocity holds the
 * axle from frame to frame, so the picture keeps its facing when the ball has no spin to show. The
 * magnet's bar and countdown are run from here too: Magnet starts them, and EndMagnet clears them
 * away.
 */
#include "play/ball/ball_rolv.h"

#include <fmt/core.h>

#include "engine/anim/object_tweens.h"
#include "engine/physics/collision.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"
#include "play/named_instance.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

constexpr float kFullTurnShare = 0.25f;
constexpr float kDropSeconds = 0.1f;
constexpr float kResumeDelay = 0.11f;

}  // namespace

BallRolv* BallRolv::GetInstance() {
    return NamedInstance<BallRolv>("BallRolv");
}

void BallRolv::OnFirstFrame() {
    EventManager::GameFreezeEvent.Subscribe(this, [this] { freezed = true; });
    EventManager::GameUnfreezeEvent.Subscribe(this, [this] { freezed = false; });
}

void BallRolv::OnFrame() {
    if (IsFollowing()) SetPosition(ball->Object().Position());
}

void BallRolv::OnAfterFrame() {
    if (!IsFollowing()) return;
    const float speed = length(ball->velocity);
    // Heading crossed with down is the level axle for rolling that way, which gives a resting ball
    // something to face along.
    const Vector3 axleAtRest = cross(ball->heading, kDown);
    if (!NearlyEqual(ball->angularVelocity, kZero)) lookVelocity = ball->angularVelocity;
    lookVelocity = Horizontal(speed < 0.001f ? axleAtRest : lookVelocity);

    const bool isLevel = std::abs(Angle(kUp, ball->heading) - 90) < 1;
    // Off the level, slow travel turns it gently: a speed of 0.2 gives a share of 0.04, and from
    // 0.5 up it is the full quarter.
    TurnBy(isLevel ? kFullTurnShare : std::min(Square(speed), kFullTurnShare));
    // Radians a second taken as degrees a frame are very nearly the true pace at 60 frames a second.
    SetRotation(Horizontal(ball->angularVelocity));

    if (!ball->initState) return;
    // Until the first touch the facing snaps to the heading, overriding the eased turn above.
    lookVelocity = axleAtRest;
    Object().SetRotation(LookRotation(lookVelocity));
}

void BallRolv::TurnBy(float share) {
    // A zero vector gives no direction to look in, so the old facing stays.
    if (NearlyEqual(lookVelocity, kZero)) return;
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(lookVelocity), share));
}

void BallRolv::SetRotation(const Vector3& angularVelocity) {
    rotationParent->Rotate(AngleAxis(length(angularVelocity), kForward));
}

void BallRolv::SetAspect(const Vector3& velocity, const Vector3& angularVelocity) {
    if (!NearlyEqual(angularVelocity, kZero) && length(velocity) > 0.01f) lookVelocity = angularVelocity;
    TurnBy(kFullTurnShare);
    SetRotation(angularVelocity);
}

void BallRolv::OnObjectCollision(const Collision& collisionInfo) {
    const Vector3 center = Object().Position();
    // A brief nudge of half a unit towards the hit; while it follows the ball, the next OnFrame
    // puts it back.
    SetPosition(center + Normalized(collisionInfo.point - center) * 0.5f);
}

float BallRolv::Appear() {
    Show();
    StartRoutine(DropIn(kDropSeconds));
    return kResumeDelay;
}

Routine BallRolv::DropIn(float duration) {
    co_await NextFrame{};
    // Starts one unit above its place and falls into it; the sound waits until the fall is over.
    tween::MoveLocal(rotationParent->SetLocalPosition(kUp), kZero, duration).SetEase(Ease::InSine);
    co_await Seconds{duration};
    Audio::PlaySoundRespawn();
}

void BallRolv::Magnet() {
    RunShell* shell = RunShell::Current();
    // The exchange marks the magnet as running and tells whether it already was, so a second call
    // neither spends another one nor restarts the countdown. Without a shell nothing is marked.
    if (!shell || std::exchange(check_magnet, true)) return;
    --shell->Record().coun_magnet;
    Obj_magnet->SetActive(true);
    box_magnet->SetActive(true);

    const int seconds = shell->Record().time_magnet;
    const auto show = [this, seconds](float fill) {
        // One value drives both: of 10 seconds, a fill of 0.5 shows half a bar and 00:05.
        img_barmagnet->fillAmount = fill;
        txt_time_magnet->text = MagnetLabel(fill * seconds, seconds);
    };
    show(1);
    magnetCountdown =
        Tween::FromTo(this, show, 1.0f, 0.0f, seconds).SetEase(Ease::Linear).OnComplete([this] { EndMagnet(); });
}

void BallRolv::EndMagnet() {
    // Matters when the magnet is ended early: a countdown left running would later switch off a
    // magnet started after it.
    magnetCountdown.Kill();
    check_magnet = false;
    Obj_magnet->SetActive(false);
    box_magnet->SetActive(false);
}

std::string BallRolv::MagnetLabel(float remaining, int total) {
    // Of 10 seconds, it shows 10 while at least 9.8 are left, then 9 until about 8.81, and reaches
    // 0 when less than about 0.81 is left.
    const int shown = remaining >= total - 0.2f ? total : static_cast<int>(remaining + 0.19f);
    return fmt::format("00:{:02}", shown);
}

}  // namespace orb
