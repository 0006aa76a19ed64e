#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace orb {

/// Remote values by key. They travel as text, whatever they stand for.
using RemoteTexts = std::map<std::string, std::string, std::less<>>;

/// Nothing unless the whole text is a finite number that a T can hold.
template <class T>
std::optional<T> ParseRemoteNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace orb
