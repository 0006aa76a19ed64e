#include "economy/stored_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "foundation/format_error.h"
#include "foundation/user_prefs.h"

namespace orb::stored {

bool ParseBool(std::string_view text) {
    const auto is = [&](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (!is("true") && !is("false")) throw FormatError("True or False", text);
    return is("true");
}

float ParseFloat(std::string_view text) {
    float number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) throw FormatError("a number", text);
    return number;
}

DateTime ParseDate(std::string_view text) {
    const auto date = DateTime::Parse(text);
    if (!date) throw FormatError("a date", text);
    return *date;
}

std::string FloatText(float number) {
    return fmt::format("{}", number);
}

DateTime ReadDate(std::string_view key, DateTime fallback) {
    try {
        return UserPrefs::getDate(key, fallback);
    } catch (const FormatError& error) {
        WarnOfDamage(key, error.what());
        return fallback;
    }
}

void WarnOfDamage(std::string_view key, std::string_view problem) {
    Log::Warning("A value under {} is damaged and takes its default: {}", key, problem);
}

}  // namespace orb::stored
