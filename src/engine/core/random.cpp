/*
 * Each draw advances one 64-bit state through Bits(), from which the floats, integers and
 * directions are derived, so the order of calls decides every result.
 */
#include "engine/core/random.h"

namespace orb {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

uint64_t Random::Bits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // The largest result is 16777215 / 16777216, which a float holds exactly, so nothing rounds up
    // to 1.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the count is 4000000000, too much
    // for an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

Vector3 Random::Direction() {
    // Equal bands of height cover equal areas of a sphere, so directions do not crowd at the
    // poles.
    const float height = Range(-1.0f, 1.0f);
    const float around = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

}  // namespace orb
