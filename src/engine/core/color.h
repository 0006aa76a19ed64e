/*
 * Keeps colours in two forms, floats for arithmetic and bytes for storage, and converts between
 * them. The float operators don't clamp, so a sum may leave 0..1 until ToColor32 brings it back.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace orb {

/// A colour with channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored. 0xff8000 gives r = 255/255 = 1, g = 128/255, about
        // 0.502, and b = 0.
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the rest; follow it with WithAlpha to change brightness alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as it lies in a pixel or a vertex.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color32 ToColor32(const Color& color) {
    // The cast truncates, so adding 0.5 rounds to the nearest: 0.5 becomes 128. Clamping first
    // keeps the result within a byte.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace orb
