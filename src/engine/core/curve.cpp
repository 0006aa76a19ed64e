/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes;
 * Linear only fills in slopes that make that blend a straight line.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace orb {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (size_t i = 1; i < curve.keys_.size(); ++i) {
        Key& from = curve.keys_[i - 1];
        Key& to = curve.keys_[i];
        // Two keys at one time form a step and have no finite slope.
        if (to.time > from.time) from.slopeOut = to.slopeIn = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    // A cubic Hermite segment.
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    return from.value + (next->value - from.value) * blend +
           span * t * rest * (rest * from.slopeOut - t * next->slopeIn);
}

}  // namespace orb
