/*
 * Plays the ball by turning what it sees into finger drags, one frame at a time. `Steer` measures
 * position and speed, asks the navigator for a push, delays and distorts that push according to
 * the skill, and converts it into pixels for the hand. `RunToFinish` and `SteerFor` alternate
 * `Steer` with a driver frame, in that order, so that each drag takes effect in the frame that
 * follows. A ball reset drops the navigator, and the next `Steer` finds the line anew.
 */
#include "drive/autopilot/autopilot.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/ui/input/pointer.h"
#include "play/ball/ball_behaviour.h"
#include "play/config_params.h"
#include "play/run/game.h"

namespace orb::drive {
namespace {

constexpr double kMisjudgementSeconds = 0.4;
constexpr double kLongestInterruption = 5;
constexpr float kFirmStroke = 4.5f;  ///< Pixels; a ball at rest takes anything less for a nudge.

/// The velocity that one pixel of drag gives a rolling ball.
float PushPerPixel(const BallBehaviour& ball) {
    // A force on a solid ball that rolls without slipping yields 5/7 of the acceleration it would
    // give a sliding one.
    constexpr float kRollingShare = 5.0f / 7;
    // With little or no grip a drag does less, and the hand makes up for some of that.
    const float grip = ball.isOnSlippery || ball.isAirborne ? 0.3f : 1;
    const float force = Utils::GetScreenTouchMultiplier() * ConfigParams::touchSensitivity * ConfigParams::forcePower;
    // `StrokeFor` divides by this, so a grip of 0.3 makes the drag about 3.3 times as long.
    return force * grip * Time::Step() / ConfigParams::ballMass * kRollingShare;
}

}  // namespace

// Seeded from the driver's options, so the misjudgements follow the seed of the launch.
Autopilot::Autopilot(Driver& driver, Skill skill)
    : driver_(driver), skill_(skill), hand_(driver), random_(driver.Options().seed) {
    BallBehaviour::BallWillDieEvent.Subscribe(this, [this] { ++falls_; });
    BallBehaviour::BallResetEvent.Subscribe(this, [this] { navigator_.reset(); });
}

bool Autopilot::CanSteer() {
    // Tests the middle of the screen, so a dialog there counts as covering the course.
    const bool isCovered = UiInput::IsOverUi(Screen::Size() / 2.0f);
    return Game::touchActive() && Game::ballActive() && Time::Scale() > 0 && Game::gameState != GameState::Finished &&
           !isCovered;
}

bool Autopilot::RunToFinish(double limitSeconds, const Action& afterEachFrame) {
    const double end = driver_.Elapsed() + limitSeconds;
    double lastSteered = driver_.Elapsed();
    bool hasPlayed = false;
    // The state may still be `Finished` from an earlier level, so the finish counts only once play
    // was seen.
    while (!(hasPlayed && Game::gameState == GameState::Finished)) {
        if (CanSteer()) lastSteered = driver_.Elapsed();
        // Gives up at the time limit, or after 5 simulated seconds in a row without a steerable
        // ball.
        if (driver_.Elapsed() > std::min(end, lastSteered + kLongestInterruption) || driver_.HasQuit()) return false;
        hasPlayed |= Game::IsPlaying();
        Steer();
        driver_.RunFrame();
        if (afterEachFrame) afterEachFrame();
    }
    return true;
}

void Autopilot::SteerFor(double seconds) {
    for (const double end = driver_.Elapsed() + seconds; driver_.Elapsed() < end && !driver_.HasQuit();) {
        Steer();
        driver_.RunFrame();
    }
}

void Autopilot::Steer() {
    const BallBehaviour* ball = BallBehaviour::GetInstance();
    // A zero delta would divide by zero in `Look`. Forgetting position and intentions keeps a
    // pause from showing up as speed, or an old push from being carried out after it.
    if (!CanSteer() || Time::Delta() == 0) {
        lastPosition_.reset();
        intentions_.clear();
        return hand_.Lift();
    }

    const Sighting sighting = Look(*ball);
    if (!navigator_ || !navigator_->HasLine()) {
        const RacingLine* line = RacingLine::Under(sighting.position);
        if (!line) return;
        navigator_.emplace(*line, sighting.position, skill_.pace, skill_.lane);
    }
    // The drag that leaves a menu does not reach the ball; it takes a new one.
    if (ball->initState && hand_.TimeDown() > 0.3) return hand_.Lift();

    const Vector3 push = navigator_->Steer(sighting, skill_.lag + Time::Delta());
    hand_.Stroke(StrokeFor(*ball, AsPerformed(push)));
}

Sighting Autopilot::Look(const BallBehaviour& ball) {
    const Vector3 position = ball.Object().Position();
    // Stores the new position while taking the old one; on the first look there is none, and the
    // speed is zero.
    const Vector3 moved = position - std::exchange(lastPosition_, position).value_or(position);
    return {position, moved / Time::Delta(), !ball.isAirborne};
}

Vector3 Autopilot::AsPerformed(const Vector3& push) {
    const double now = driver_.Elapsed();
    // The loop below drops a push once the next one is old enough. With a lag of 0.15 at time 1.00
    // and pushes from 0.80, 0.85 and 0.90, the one from 0.85 is left in front. The tiny tolerance
    // absorbs rounding.
    intentions_.emplace_back(now, push);
    while (intentions_.size() > 1 && intentions_[1].first <= now - skill_.lag + 1e-6) intentions_.pop_front();

    // One misjudgement is held for a while, so the error is a steady bias and not a jitter that
    // averages out.
    if (now - misjudgedAt_ > kMisjudgementSeconds) {
        misjudgedAt_ = now;
        misjudgement_ = Vector2{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)} * skill_.error;
    }
    const auto [decidedAt, decided] = intentions_.front();
    // Just after steering begins, no push is old enough yet, so the hand does nothing.
    if (decidedAt > now - skill_.lag + 1e-6) return kZero;
    // With an error of 0.1, a level push of 10 comes out between 9 and 11, and up to 1 to either
    // side.
    return decided * (1 + misjudgement_.x) + cross(kUp, decided) * misjudgement_.y;
}

Vector2 Autopilot::StrokeFor(const BallBehaviour& ball, const Vector3& push) const {
    // The camera foreshortens the road, so the way to drag is worked out from where two small drags would point.
    constexpr float kProbe = 8;
    const Vector3 right = ball.getDirectionForTouchOffset({kProbe, 0, 0});
    const Vector3 up = ball.getDirectionForTouchOffset({0, kProbe, 0});
    // The matrix turns drags into ground directions, so its inverse turns the push into a drag.
    // Only the direction is kept; the length is worked out below.
    const Vector2 way =
        Normalized(glm::inverse(glm::mat2(right.x, right.z, up.x, up.z)) * Vector2(push.x, push.z) * length(right));

    // The push is an acceleration: 6 over a frame of 0.02 s asks for 0.12 of speed, which at 0.03
    // per pixel takes 4 pixels. For a ball almost at rest the next line lifts that to 4.5.
    float pixels = length(push) * Time::Delta() / PushPerPixel(ball);
    if (length(ball.velocity) < 0.2f && length(push) > 2) pixels = std::max(pixels, kFirmStroke);
    return way * pixels;
}

}  // namespace orb::drive
