/*
 * Keeps pieces gently moving in unscaled time. A base class centres the pivot once and then hands
 * each step the age before and after the frame. Bobbing, wiggling and turning apply just the
 * difference, so they add to what other code sets, while the pulse overwrites the whole scale.
 */
#include "content/kit/idle_motions.h"

#include "engine/scene/time.h"
#include "engine/ui/layout/layout.h"

namespace orb::kit {
namespace {

constexpr float kPulsePeriod = 1.1f;
constexpr float kPulseDepth = 0.06f;
constexpr float kBobPeriod = 2.2f;
constexpr float kBobHeight = 12;
constexpr float kWigglePeriod = 2.4f;
constexpr float kWiggleSeconds = 0.6f;
constexpr float kWiggleSwings = 3;
constexpr float kWiggleDegrees = 9;

float Wave(double seconds, float period) {
    // Wrapped while still a double, so a great age costs the float no precision.
    return std::sin(static_cast<float>(std::fmod(seconds, period)) / period * 2 * kPi);
}

float WiggleAngle(double seconds) {
    // Runs from 0 to 1 in the first 0.6 of every 2.4 seconds, then stays at 1, where the angle is
    // practically 0.
    const float progress = Clamp01(static_cast<float>(std::fmod(seconds, kWigglePeriod)) / kWiggleSeconds);
    return kWiggleDegrees * std::sin(progress * kPi) * Wave(progress, 1 / kWiggleSwings);
}

}  // namespace

void IdleMotion::OnFirstFrame() {
    RectTransform& rect = Transform();
    const Vector2 middle = PointOf(Alignment::Center);
    if (rect.Pivot() == middle) return;
    UpdateLayouts();  // A label does not know its size before.
    // Makes up for the pivot's shift: from 0 to 0.5 on a width of 200 adds 100, so the piece stays
    // where it was.
    const Vector2 position = rect.AnchoredPosition() + (middle - rect.Pivot()) * rect.SizeDelta();
    rect.SetPivot(middle).SetAnchoredPosition(position);
}

void IdleMotion::OnFrame() {
    const double before = age;
    age += Time::UnscaledDelta();
    Move(before, age);
}

void PulseMotion::Move(double /*before*/, double now) {
    // Squaring halves the wave's period, hence the doubled one: a dip to 0.94 every 1.1 seconds.
    Object().SetLocalScale(kOne * (1 - kPulseDepth * Square(Wave(now, 2 * kPulsePeriod))));
}

void BobMotion::Move(double before, double now) {
    const float rise = kBobHeight * (Wave(now, kBobPeriod) - Wave(before, kBobPeriod));
    Object().SetLocalPosition(Object().LocalPosition() + kUp * rise);
}

void WiggleMotion::Move(double before, double now) {
    Object().Rotate(Euler(0, 0, WiggleAngle(now) - WiggleAngle(before)));
}

void TurnMotion::Move(double before, double now) {
    Object().Rotate(Euler(0, 0, -degreesPerSecond * static_cast<float>(now - before)));
}

}  // namespace orb::kit
