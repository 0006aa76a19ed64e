/*
 * Walks UTF-8 by the bit patterns of its bytes: the number of leading ones in a first byte gives
 * the length, and a byte of the form 10xxxxxx continues a character.
 */
#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <bit>

namespace orb {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t PopFirstCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For C3 A9 the lead keeps its low five bits, 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so the next call can read it as a start
        // of its own.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void PopLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

}  // namespace orb
