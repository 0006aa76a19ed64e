#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace orb::Utils {

/// Moves towards white by the fraction `amount`; an amount that would overshoot changes nothing.
Color lightenColor(const Color& color, float amount);
/// Moves towards the grey of the same brightness by the fraction `amount`.
Color DesaturateColor(const Color& color, float amount);
/// The hue is in degrees.
Color ColorFromHSV(float h, float s, float v, float a);

constexpr Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

/// 0xRRGGBB.
int ColorToInt(Color32 color);
Color32 IntToColor(int rgb);

/// "RRGGBB".
std::string ColorToHex(Color32 color);
/// Reads the first six characters, or throws `FormatError`.
Color32 HexToColor(std::string_view hex);

}  // namespace orb::Utils
