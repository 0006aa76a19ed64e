/*
 * Converts identifiers by putting a separator before capitals and then adjusting the case of the
 * result.
 */
#include "sdk/string_extension.h"

#include <cctype>

namespace orb::StringExtension {
namespace {

std::string SplitAtCapitals(std::string_view text, char separator) {
    std::string split;
    for (const char letter : text) {
        // The first letter gets no separator. Capitals are taken one by one, so "AdID" is split
        // into "Ad_I_D" and ends as "ad_i_d".
        if (!split.empty() && letter >= 'A' && letter <= 'Z') split += separator;
        split += letter;
    }
    return split;
}

}  // namespace

std::string PascalCaseToSnakeCase(std::string_view text) {
    return ToLower(SplitAtCapitals(text, '_'));
}

std::string CamelCaseToWords(std::string_view text) {
    std::string words = SplitAtCapitals(text, ' ');
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::string ToLower(std::string text) {
    // The cast comes first because `std::tolower` is undefined for negative values, which a plain
    // char can hold.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace orb::StringExtension
