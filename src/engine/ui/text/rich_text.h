#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"

namespace orb {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Decodes UTF-8 and applies the tags. Whatever is not a known, well-formed tag stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

/// The text as it reads on the screen.
std::string StripTags(std::string_view text);

}  // namespace orb
