#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

/// Remote values by key. They travel as text, whatever they stand for.
using RemoteTexts = std::map<std::string, std::string, std::less<>>;

/// The values of a downloaded document, which is one flat JSON object of key to text, number or boolean. Nothing
/// unless it is a JSON object; nulls, lists and nested objects are left out.
std::optional<RemoteTexts> ParseRemoteTexts(std::string_view document);

/// Nothing unless the whole text is a finite number that a T can hold.
template <class T>
std::optional<T> ParseRemoteNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace orb
