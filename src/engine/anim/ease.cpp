#include "engine/anim/ease.h"

#include "engine/core/math.h"

namespace orb {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Bounce(float t) {
    // Four arcs of one parabola, each half as wide as the next; the last is cut off at its top.
    const float x = (1 - t) * 2.75f;
    if (x < 1) return 1 - Square(x);
    if (x < 2) return Square(0.5f) - Square(x - 1.5f);
    if (x < 2.5f) return Square(0.25f) - Square(x - 2.25f);
    return Square(0.125f) - Square(x - 2.625f);
}

/// The "in" form of each family, in the order of the enumeration; the other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {Sine, Square, Cubic, Expo, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace orb
