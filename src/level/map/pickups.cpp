/*
 * Spins pickups on the road and carries a collected one into the ball. A touch calls Action, which
 * starts FlyToBall; that chains into SinkIntoBall, then OnArrival, then removal. Coins are paid in
 * Action, keys in OnArrival.
 */
#include "level/map/pickups.h"

#include "engine/anim/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "foundation/sound/audio.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/layers.h"
#include "play/run/game.h"
#include "play/run/run_shell.h"

namespace orb {
namespace {

constexpr float kIdleSpin = 100;
constexpr float kCollectedSpin = 500;
constexpr float kHomingSeconds = 0.2f;
constexpr float kLeapSeconds = 0.5f;
constexpr float kCoinLeap = 1.5f;
constexpr float kKeyLeap = 2;
constexpr float kFinalScale = 0.1f;
constexpr int kMostKeys = 3;

}  // namespace

void MapPickup::OnFirstFrame() {
    angle = EulerAngles(Object().Rotation());
    box = Object().Require<Collider>();
    trigger = true;
}

void MapPickup::OnFrame() {
    // Wrapping keeps the angle small: 359 plus 2 degrees becomes 1. A disabled box selects the
    // faster spin.
    angle.y = Repeat(angle.y + Time::Delta() * (box->IsEnabled() ? kIdleSpin : kCollectedSpin), 360);
    Object().SetRotation(Euler(angle));
}

void MapPickup::OnTriggerEnter(Collider& other) {
    const bool collects = BallBehaviour::IsBall(other) || other.Object().tag == tag::kMagnet;
    if (trigger && collects && Game::IsPlaying()) Action();
}

void MapPickup::FlyToBall(float leap) {
    // Disarmed first, so another touch during the flight can't collect it twice.
    trigger = false;
    const BallRolv& model = BallRolv::Instance();
    // From here its local position is measured from the ball's model, so the tweens below follow
    // the ball as it rolls on.
    Object().SetParent(&model.Object());
    const Vector3 anchor = model.childPPP->LocalPosition();
    tween::MoveLocal(Object(), tween::Axis::X, anchor.x, kHomingSeconds);
    tween::MoveLocal(Object(), tween::Axis::Z, anchor.z, kHomingSeconds);
    // The rise takes 0.5 seconds and the sideways homing 0.2, so it is over the anchor before it
    // starts to sink.
    tween::MoveLocal(Object(), tween::Axis::Y, Object().LocalPosition().y + leap, kLeapSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([this, anchor] { SinkIntoBall(anchor.y); });
}

void MapPickup::SinkIntoBall(float height) {
    tween::Scale(Object(), kFinalScale, kLeapSeconds);
    tween::MoveLocal(Object(), tween::Axis::Y, height, kLeapSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        OnArrival();
        Object().Destroy();
    });
}

void CoinMap::Action() {
    // This also switches OnFrame to the faster spin; a key leaves its box enabled and keeps the
    // slow one.
    box->SetEnabled(false);
    Audio::PlaySoundCoin();
    if (RunShell* shell = RunShell::Current()) {
        shell->PopText("coin");
        shell->LevelCoins() += shell->Record().coin_bonus;
    }
    FlyToBall(kCoinLeap);
}

void KeyMap::Action() {
    Audio::PlaySoundKey();
    if (RunShell* shell = RunShell::Current()) shell->PopText("key");
    FlyToBall(kKeyLeap);
}

void KeyMap::OnArrival() {
    RunShell* shell = RunShell::Current();
    if (!shell) return;
    // A key beyond the third still flies and disappears, but adds nothing.
    if (shell->Record().key_cur < kMostKeys) ++shell->Record().key_cur;
    shell->RefreshCoinsAndKeys();
}

}  // namespace orb
