#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// The pieces of the economy's stored texts. A parser throws `FormatError`.
namespace orb::stored {

constexpr char kEntrySeparator = '|';
constexpr char kFieldSeparator = ';';
constexpr char kListSeparator = ',';

/// "True" or "False", in either case.
bool ParseBool(std::string_view text);
/// A finite number, with a point whatever the locale.
float ParseFloat(std::string_view text);
DateTime ParseDate(std::string_view text);
/// The shortest text that reads back as the same number.
std::string FloatText(float number);

/// The date under `key`. A damaged one is warned of, and gives `fallback` as an absent one does.
DateTime ReadDate(std::string_view key, DateTime fallback);
void WarnOfDamage(std::string_view key, std::string_view problem);

/// What `write` makes of each item, with separators between.
template <class Items, class Write>
std::string Join(const Items& items, char separator, Write write) {
    std::string text;
    for (const auto& item : items) text += write(item) + separator;
    if (!text.empty()) text.pop_back();
    return text;
}

template <class Numbers>
std::string JoinInts(const Numbers& numbers) {
    return Join(numbers, kListSeparator, [](int number) { return std::to_string(number); });
}

}  // namespace orb::stored
