#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace orb::Utils {

/// "days,hours,minutes,seconds", and ",milliseconds" when there are any.
std::string EncodeTimeSpan(TimeSpan timeSpan);
/// False, with a zero span, for fewer than four fields. Throws `FormatError` for a field that is no integer.
bool DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan);

std::string EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator);
/// Skips empty items. False when another item does not decode; the list then holds the rest.
bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator);

/// A time as a stopwatch shows it.
struct SplitTime {
    int minutes = 0;
    int seconds = 0;
    int hundreds = 0;

    bool operator==(const SplitTime&) const = default;
};
SplitTime GetSplitedTime(float time);

}  // namespace orb::Utils
