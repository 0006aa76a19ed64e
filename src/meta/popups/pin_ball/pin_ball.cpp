/*
 * Drives the dropped ball and books what its hits and landing earn in the player's pinBall data.
 * ResetBall parks a kinematic ball on its animation, Falling hands it to physics, and the contact
 * callbacks fill the side bars and tint bumpers until a target trigger calls Complete. Complete
 * hides the ball, pays the target's coins, advances the piggy bank and raises onLanded; another
 * drop needs ResetBall again.
 */
#include "meta/popups/pin_ball/pin_ball.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/popups/fly_effect.h"

namespace orb {
namespace {

using namespace std::chrono_literals;

constexpr float kPiggyBankStep = 0.1f;
constexpr float kRoundingSlack = 0.0001f;

constexpr float kRestSpeed = 0.4f;
constexpr int kLongestRestSteps = 10;
constexpr float kNudgeSpeed = 1.5f;

/// A sum of steps that comes within rounding of 1 is 1.
float Filled(float fill, float step) {
    // Capped at exactly 1, which the tests for a full bar or bank rely on: 0.9 plus a step of 0.1
    // or 0.2 gives 1 either way.
    return fill + step + kRoundingSlack >= 1 ? 1 : fill + step;
}

}  // namespace

void PinBall::Loaddata() {
    PinBallData& cycle = PlayerData().pinBall;
    cycle.reset = true;
    fisrt = true;
    for (const auto& [prize, fill] : {std::pair{rwL, cycle.valueRwL}, {rwR, cycle.valueRwR}}) {
        prize.bar->fillAmount = fill;
        prize.holder->Play(prize.clips + (fill >= 1 ? "Complete" : "Idle"));
    }
    for (size_t id = 0; id < coinbonus.size(); ++id) txtcoinbonus[id]->text = std::to_string(coinbonus[id]);
    for (const auto tag : kBumperTags) TintBumper(tag, colorCur);
    ShowPiggyBank();
    LoadTxtCoinBonus();
    ResetBall();
}

void PinBall::OnDisable() {
    // Gravity is shared by the whole physics world, and Falling changes it, so it must be put back
    // when the board closes.
    Physics::SetGravity(Physics::kDefaultGravity);
}

void PinBall::LoadTxtCoinBonus() const {
    txtCoinPinBall->text = std::to_string(PlayerData().pinBall.coin);
}

void PinBall::ShowPiggyBank() const {
    const float process = PlayerData().pinBall.process;
    barAll->fillAmount = process;
    // The cast cuts off decimals, so without the slack a sum just under 0.3 could read 29%.
    txtAll->text = std::to_string(static_cast<int>((process + kRoundingSlack) * 100)) + "%";
}

void PinBall::SetBallShown(bool shown) const {
    ballbody->SetKinematic(true);
    collider->SetEnabled(shown);
    mesh->SetEnabled(shown);
}

void PinBall::ResetBall() {
    SetBallShown(true);
    anim->Play();
}

void PinBall::Falling() {
    if (countball <= 0) return;
    --countball;
    Physics::SetGravity({0, customGravity, 0});
    anim->Stop();
    ballbody->SetKinematic(false);
}

// Only a landing lets the player go on, so a ball that balances on a peg is nudged off it.
void PinBall::OnStep() {
    const bool isAtRest = !ballbody->IsKinematic() && length(ballbody->Velocity()) < kRestSpeed;
    // One fast step starts the count afresh, so a brief pause at the top of a bounce brings no
    // nudge.
    stepsAtRest = isAtRest ? stepsAtRest + 1 : 0;
    if (stepsAtRest < kLongestRestSteps) return;
    ballbody->AddForce((Random::Shared().Chance(0.5f) ? -kRight : kRight) * kNudgeSpeed, ForceMode::VelocityChange);
}

void PinBall::OnContactBegin(const Collision& contact) {
    const std::string& tag = contact.collider.Object().tag;
    Audio::PlayShotSound(hitSound, 1);
    if (tag == kLeftBarTag) return Hit(rwL, PlayerData().pinBall.valueRwL);
    if (tag == kRightBarTag) return Hit(rwR, PlayerData().pinBall.valueRwR);
    // Walls and dividers are felt through the sound alone.
    if (tag == kPegTag || std::ranges::count(kBumperTags, tag) > 0) Device::Vibrate(5ms);
    TintBumper(tag, ColorColision);
}

void PinBall::OnContactEnd(const Collision& contact) {
    TintBumper(contact.collider.Object().tag, colorCur);
}

void PinBall::TintBumper(std::string_view tag, const Color& color) const {
    for (const auto& bumper : bumpers) {
        if (bumper->Object().tag == tag) bumper->OwnMaterial().color = color;
    }
}

void PinBall::Hit(const Prize& prize, float& fill) const {
    Device::Vibrate(2ms);
    prize.paddle->Play();
    // A full bar still gets its vibration and paddle, but the Fly state and the prize sound play
    // once, on the hit that fills it; at 0.2 a hit, the fifth.
    if (fill >= 1) return;
    prize.bar->fillAmount = fill = Filled(fill, valuefalling);
    if (fill < 1) return;
    prize.holder->Play(prize.clips + "Fly");
    Audio::PlayShotSound(prizeSound, 1);
}

void PinBall::OnTriggerEnter(Collider& other) {
    const auto target = std::ranges::find(kTargetTags, other.Object().tag);
    // Complete makes the ball kinematic, so touching a second target in the same drop pays
    // nothing.
    if (target != kTargetTags.end() && !ballbody->IsKinematic()) Complete(target - kTargetTags.begin());
}

void PinBall::Complete(int id) {
    Device::Vibrate(5ms);
    SetBallShown(false);
    coins->Object().SetPosition(txtcoinbonus[id]->Object().Position());
    coins->PayOnLanding(coinbonus[id]);

    PinBallData& cycle = PlayerData().pinBall;
    // Extra drops in the same opening pay coins and fill bars, but only the first landing moves
    // the bank, say from 0.9 to 1.
    if (std::exchange(fisrt, false)) cycle.process = Filled(cycle.process, kPiggyBankStep);
    for (const Prize& prize : {rwL, rwR}) {
        if (cycle.process >= 1 && prize.bar->fillAmount < 1) prize.holder->Play(prize.clips + "Missed");
    }
    ShowPiggyBank();
    // Raised last, so that listeners read the updated process.
    onLanded.Raise();
}

}  // namespace orb
