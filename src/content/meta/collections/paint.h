#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/color.h"

/// The small tools that patterns are painted with.
namespace orb::collections {

/// A pattern's colours. Asking for more than it has starts over.
struct Palette {
    std::vector<Color> colors;

    int Count() const { return static_cast<int>(colors.size()); }
    const Color& operator[](int index) const { return colors[(index % Count() + Count()) % Count()]; }
    /// Blends evenly through all of them from 0 to 1.
    Color Gradient(float t) const;
};

/// 1 where `value` is under `limit` and 0 where it is over, with a soft edge between.
inline float Below(float value, float limit, float softness = 0.012f) {
    return Clamp01((limit - value) / (2 * softness) + 0.5f);
}

inline int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

/// How far from the nearest whole number, 0 to 0.5.
inline float ToWhole(float value) {
    return std::abs(value - std::round(value));
}

inline Color Shaded(const Color& color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

/// The entry of that name in a list of (name, value) pairs. Throws when there is none.
auto Named(const auto& entries, std::string_view name) {
    for (const auto& [known, value] : entries) {
        if (known == name) return value;
    }
    throw std::invalid_argument("'" + std::string(name) + "' is unknown");
}

/// A fixed random number from 0 to 1 for each cell of a grid.
float Hash(int x, int y = 0, int z = 0);
/// Smooth lumps about one unit across, 0 to 1.
float Noise(const Vector3& point);
/// Lumps with finer ones on them.
float Clouds(const Vector3& point);

}  // namespace orb::collections
