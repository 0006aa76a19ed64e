/*
 * Converts between tick counts, calendar fields and text. Ticks run from the first moment of year
 * 1, and std::chrono does the calendar arithmetic on whole days. Seconds given as a double pass
 * through TimeSpan::FromSeconds, which limits and rounds them. Parse first splits text into six
 * numbers, then checks them as a date before FromDate sees them.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace orb {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
// Equals 4.5e18 ticks. Two such spans add up to 9e18, just under the int64_t limit of about
// 9.22e18.
constexpr double kLongestSpanSeconds = 4.5e11;

year_month_day CalendarDay(DateTime date) {
    return kFirstDay + std::chrono::days(TimeSpan{date.ticks}.Days());
}

DateTime UnixEpoch() {
    return DateTime::FromDate(1970, 1, 1);
}

/// Reads six numbers of up to four digits with the given separators between them; the last three may be missing.
std::optional<std::array<int, 6>> ReadFields(std::string_view text, std::string_view separators) {
    // Fields left out stay 0, so a date without a time means midnight.
    std::array<int, 6> fields{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[i]);
        if (error != std::errc{} || fields[i] < 0 || fields[i] > 9999) return std::nullopt;
        text.remove_prefix(end - text.data());
        // Text may end only after the third field (a date) or the sixth (a full time); "12/31"
        // yields nothing.
        if (text.empty()) return i == 2 || i == 5 ? std::optional(fields) : std::nullopt;
        // After the sixth number no separator is left, so trailing text is refused.
        if (i == separators.size() || text.front() != separators[i]) return std::nullopt;
        text.remove_prefix(1);
    }
    return std::nullopt;
}

}  // namespace

// NaN gives an empty span, since it would pass through the clamp and has no integer value.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {};
    seconds = std::clamp(seconds, -kLongestSpanSeconds, kLongestSpanSeconds);
    const double whole = std::trunc(seconds);
    // Whole seconds are multiplied as integers, because a long span in ticks exceeds what a double
    // holds exactly. For -1.5 the parts are -10,000,000 and -5,000,000 ticks.
    return {std::llround(whole) * kTicksPerSecond + std::llround((seconds - whole) * kTicksPerSecond)};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date = std::chrono::year(year) / month / day;
    const double days = static_cast<double>((date - kFirstDay).count());
    return DateTime{} + TimeSpan::FromSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return UnixEpoch() + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto fields = ReadFields(text, "// ::");
    if (fields) {
        // Moves the year to the front: 12, 31, 2026 becomes 2026, 12, 31.
        std::rotate(fields->begin(), fields->begin() + 2, fields->begin() + 3);
    } else if (fields = ReadFields(text, "--T::"); !fields) {
        return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second] = *fields;
    // The upper limits come first because std::chrono keeps months and days in small types that
    // can't hold every four-digit number. ok() then refuses zeros and days such as 30 February.
    const bool isDay = year >= 1 && month <= 12 && day <= 31 && (std::chrono::year(year) / month / day).ok();
    if (!isDay || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromDate(year, month, day, hour, minute, second);
}

// Drops any fraction of a second, so parsing the result can give a slightly earlier time.
std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

double DateTime::UnixSeconds() const {
    return (*this - UnixEpoch()).TotalSeconds();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

}  // namespace orb
