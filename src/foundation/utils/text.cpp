/*
 * Splits text, removes substrings and parses integers strictly. ParseInt trims a view of its own
 * and keeps the original text for the error message.
 */
#include "foundation/utils/text.h"

#include <cctype>
#include <charconv>

#include "foundation/format_error.h"

namespace orb::Utils {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    // The remainder is a part too: "a;" gives "a" and "", and an empty text gives one empty part.
    parts.push_back(text);
    return parts;
}

std::string RemoveAll(std::string text, std::string_view part) {
    // An empty part would be found again and again without shortening the text, and the loop would
    // not end.
    if (part.empty()) return text;
    for (std::size_t at = 0; (at = text.find(part, at)) != text.npos;) text.erase(at, part.size());
    return text;
}

int ParseInt(std::string_view text, int base) {
    const auto isSpace = [](unsigned char letter) { return std::isspace(letter); };
    std::string_view number = text;
    while (!number.empty() && isSpace(number.front())) number.remove_prefix(1);
    while (!number.empty() && isSpace(number.back())) number.remove_suffix(1);
    // from_chars rejects a leading plus. "+-5" keeps its plus and so fails instead of reading as
    // -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.remove_prefix(1);

    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, base);
    // from_chars reports no error for "12x" and merely stops at the x, hence the check of the end.
    if (error != std::errc{} || stop != end) throw FormatError("a 32-bit integer", text);
    return value;
}

}  // namespace orb::Utils
