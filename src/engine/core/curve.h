#pragma once

#include <initializer_list>
#include <vector>

namespace orb {

/// A value over time, drawn through keys with a slope on either side. It holds its end values outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys are in order of time. Without slopes the curve eases in and out of each.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    /// Straight lines from key to key.
    static Curve Linear(std::initializer_list<Key> keys);

    bool IsEmpty() const { return keys_.empty(); }
    /// 0 for an empty curve.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace orb
