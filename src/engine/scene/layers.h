#pragma once

#include <cstdint>
#include <initializer_list>

namespace orb {

/// A set of the layers 0 to 31. What each layer means is the game's business.
struct LayerBits {
    uint32_t bits = 0;

    static constexpr LayerBits All() { return {~0u}; }
    static constexpr LayerBits Of(std::initializer_list<int> layers) {
        LayerBits set;
        for (const int layer : layers) set.bits |= 1u << layer;
        return set;
    }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerBits operator|(LayerBits other) const { return {bits | other.bits}; }
    constexpr LayerBits operator~() const { return {~bits}; }
};

}  // namespace orb
