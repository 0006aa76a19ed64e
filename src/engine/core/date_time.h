#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

/// A length of time, which may be negative. Spans too long to hold stop at about 14,000 years either way, so that
/// adding two never overflows.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;  ///< Of 100 ns.

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // The fields of "2 days, 03:04:05.006"; all negative in a negative span.
    int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / (kTicksPerSecond / 1000) % 1000); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and a time of day, in no particular zone. It starts as the first moment of the year 1.
struct DateTime {
    int64_t ticks = 0;  ///< Of 100 ns.

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads what ToString writes, or "2026-12-31T23:59:58"; the time may be left out. Nothing for other text.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "12/31/2026 23:59:58", whatever the locale.
    std::string ToString() const;
    double UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % (86400 * TimeSpan::kTicksPerSecond)}; }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace orb
