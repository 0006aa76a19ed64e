/*
 * Turns tagged text into characters that carry their own size, weight and colour, or strips the
 * tags out. Both functions work from the front and offer the rest of the text to `OpenTags` before
 * they take a character. It keeps a separate stack for each kind of tag, so different kinds may
 * overlap without nesting, and closing one brings back the value before it. Whatever is not a
 * valid tag stays in the text.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/ui/text/utf8.h"

namespace orb {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#FF0000"},  {"green", "#008000"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"cyan", "#00FFFF"},
};

// The number must fill the whole text: "12px" fails because parsing stops at the "p", and so do an
// empty text and a value too large for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, auto... format) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kNamedColors) {
        // A name is swapped for its hex form and then parsed like any other; names must match in
        // case.
        if (text == name) text = hex;
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    const auto digits = ParseWhole<uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;

    // "#FF000080" splits into the colour FF0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(*digits >> 8, (*digits & 0xFF) / 255.0f) : Color::Hex(*digits);
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseWhole<int>(text);
    // An empty optional compares less than any number, so this one test rejects unreadable sizes
    // as well as zero and negative ones.
    return size > 0 ? std::optional<float>(*size) : std::nullopt;
}

template <class Value>
bool Open(std::vector<Value>& stack, const std::optional<Value>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class Value>
bool Close(std::vector<Value>& stack) {
    // A closing tag with nothing to close is refused, and so remains visible as text.
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one stands there.
    bool Consume(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        // The text is shortened only after the tag has been applied, so a refused one is still
        // there to be read as characters.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code, const TextStyle& base) const {
        // The innermost open tag wins. Without a colour tag the colour stays empty, which leaves
        // the choice to whoever paints.
        return {code, sizes_.empty() ? base.size : sizes_.back(), base.bold || !bolds_.empty(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    bool Apply(std::string_view tag) {
        // Without a "=", `find` gives `npos`, and adding 1 wraps to 0: the value is then the whole
        // tag, which no branch uses.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return Open(bolds_, std::optional(true));
        if (tag == "/b") return Close(bolds_);
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(value));
        if (tag == "/color") return Close(colors_);
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(value));
        return tag == "/size" && Close(sizes_);
    }

    // Only the depth matters here: bold opened twice has to be closed twice.
    std::vector<bool> bolds_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    // Each character takes at least one byte, so the byte count is room enough.
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (style.richText && tags.Consume(text)) continue;
        const char32_t code = PopFirstCharacter(text);
        // Dropping the carriage return leaves a Windows line end as a single line feed.
        if (code != '\r') characters.push_back(tags.Style(code == '\t' ? U' ' : code, style));
    }
    return characters;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Consume(text)) continue;
        // Copying single bytes keeps UTF-8 intact, since no byte of a longer character can look
        // like a "<". Tabs and carriage returns are kept here.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace orb
