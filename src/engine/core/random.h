#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace orb {

/// A stream of random numbers that is the same for one seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// The stream of the game's rules, seeded at launch. What only decorates (particles, generated art) keeps a
    /// stream of its own, so that drawing never changes a run.
    static Random& Shared();

    uint64_t Bits();
    /// 0 <= result < 1.
    float Value();
    float Range(float min, float max);
    /// min <= result < end; `min` when that leaves nothing.
    int Range(int min, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vector3 Direction();

    /// One item of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    uint64_t state_;
};

}  // namespace orb
