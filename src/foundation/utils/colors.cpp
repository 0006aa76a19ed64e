/*
 * Blends colours towards white or grey and converts them between floating-point, HSV, packed
 * integer and hex text forms. Hex text goes through the packed integer in both directions. The
 * blends keep alpha, while the packed and text forms do not carry it.
 */
#include "foundation/utils/colors.h"

#include <fmt/core.h>

#include "foundation/format_error.h"
#include "foundation/utils/text.h"

namespace orb::Utils {

Color lightenColor(const Color& color, float amount) {
    const Color lighter = Lerp(color, kWhite.WithAlpha(color.a), amount);
    // With an amount of 1.5 a channel of 0.5 would reach 1.25, so the original colour is returned.
    return std::max({lighter.r, lighter.g, lighter.b}) > 1 ? color : lighter;
}

Color DesaturateColor(const Color& color, float amount) {
    // The weights add up to 1, so a colour that is grey already keeps its brightness.
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return Lerp(color, Color{grey, grey, grey, color.a}, amount);
}

Color ColorFromHSV(float h, float s, float v, float a) {
    // Wrapped, because 360 degrees is red again and not the start of the magenta sector.
    const float sectors = Repeat(h, 360) / 60;
    const int sector = static_cast<int>(sectors);
    // For a hue of 90, sectors is 1.5: sector 1, halfway in. With full s and v that gives (0.5, 1,
    // 0).
    const float into = sectors - static_cast<float>(sector);
    const float low = v * (1 - s);
    const float falling = v * (1 - s * into);
    const float rising = v * (1 - s * (1 - into));
    switch (sector) {
        case 0: return {v, rising, low, a};
        case 1: return {falling, v, low, a};
        case 2: return {low, v, rising, a};
        case 3: return {low, falling, v, a};
        case 4: return {rising, low, v, a};
        default: return {v, low, falling, a};
    }
}

int ColorToInt(Color32 color) {
    return color.r << 16 | color.g << 8 | color.b;
}

Color32 IntToColor(int rgb) {
    return ToColor32(Color::Hex(rgb));
}

std::string ColorToHex(Color32 color) {
    return fmt::format("{:06X}", ColorToInt(color));
}

Color32 HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 6;
    // Counts the leading hex digits: "12345" gives 5 and throws, "FF8800zz" gives 6 and passes.
    // ParseInt therefore gets no sign or space.
    if (std::min(hex.find_first_not_of("0123456789abcdefABCDEF"), hex.size()) < kDigits) {
        throw FormatError("a colour", hex);
    }
    return IntToColor(ParseInt(hex.substr(0, kDigits), 16));
}

}  // namespace orb::Utils
