#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orb {

/// A glyph of one of the font's faces. Lengths are in ems.
struct Glyph {
    uint16_t face = 0;
    uint16_t index = 0;
    float advance = 0;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row's upper edge.
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

/// The game's typeface, with a fallback face behind it for the characters that it lacks.
/// Metrics are unhinted and in ems, so a text breaks its lines alike in every window.
class Font {
public:
    /// Loads the faces on first use; throws when a font file is missing.
    static Font& Get();
    ~Font();

    const Glyph& Find(char32_t character);
    /// What to add to the pen between two neighbouring characters.
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight_; }
    /// An advance that suits every digit.
    float DigitWidth() const { return digitWidth_; }

    /// Draws a glyph `size` pixels to the em, with its contours pushed outwards by `spread` pixels.
    GlyphCoverage Rasterise(const Glyph& glyph, float size, float spread);

private:
    struct Faces;

    Font();

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
    float capHeight_ = 0;
    float digitWidth_ = 0;
};

}  // namespace orb
