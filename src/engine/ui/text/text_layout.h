#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/text_style.h"

namespace orb {

struct PlacedGlyph {
    Glyph glyph;
    Vector2 pen;       ///< On the baseline, from the bottom-left corner of the box.
    float size = 0;    ///< Of the em.
    float weight = 0;  ///< Ems by which the strokes are thickened on each side.
    std::optional<Color> color;
};

/// A text broken into lines and set in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 extent;      ///< Of all the lines together.
    Vector2 end;         ///< The middle of the last line's right end, where a caret would stand.
    float fontSize = 0;  ///< After any shrinking.
    int lineCount = 0;
    bool fits = true;  ///< False when it spills out of the box, or when a word had to be cut in two.
};

/// A side of a box that any text fits in.
inline constexpr float kUnbounded = 1e6f;

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box);

}  // namespace orb
