/*
 * Converts time spans, alone or in lists, to text and back, and breaks a time in seconds into
 * stopwatch parts. The list functions wrap the single ones, whose fields are joined by commas, so
 * a list separator must not be a comma.
 */
#include "foundation/utils/time_text.h"

#include <cmath>

#include <fmt/core.h>

#include "foundation/format_error.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/text.h"

namespace orb::Utils {

std::string EncodeTimeSpan(TimeSpan timeSpan) {
    std::string text =
        fmt::format("{},{},{},{}", timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
    if (timeSpan.Milliseconds() != 0) text += fmt::format(",{}", timeSpan.Milliseconds());
    return text;
}

bool DecodeTimeSpan(std::string_view encoded, TimeSpan& timeSpan) {
    // Reset first, so the caller is left with zero also when a field throws.
    timeSpan = {};
    const auto fields = Split(encoded, ',');
    if (fields.size() < 4) return false;

    // Widened to 64 bits because the seconds outgrow an int: 30000 days are 2592000000 seconds.
    const auto field = [&](int index) -> int64_t { return ParseInt(fields[index]); };
    const int64_t seconds = ((field(0) * 24 + field(1)) * 60 + field(2)) * 60 + field(3);
    const TimeSpan whole = TimeSpan::FromSeconds(static_cast<double>(seconds));
    // A count of seconds that does not survive the trip through TimeSpan is refused before the
    // ticks are computed from it.
    if (std::llround(whole.TotalSeconds()) != seconds) throw FormatError("a time span that can be held", encoded);

    const int64_t milliseconds = fields.size() == 5 ? field(4) : 0;
    // "1,2,3,4,500" gives 93784 seconds, so 93784500 milliseconds, which are then scaled to ticks.
    timeSpan = {(seconds * 1000 + milliseconds) * (TimeSpan::kTicksPerSecond / 1000)};
    return true;
}

std::string EncodeTimeSpanList(const std::vector<TimeSpan>& timeSpanList, char separator) {
    std::string text;
    for (TimeSpan timeSpan : timeSpanList) {
        if (!text.empty()) text += separator;
        text += EncodeTimeSpan(timeSpan);
    }
    return text;
}

bool DecodeTimeSpanList(std::string_view encoded, std::vector<TimeSpan>& timeSpanList, char separator) {
    timeSpanList.clear();
    // A short item is noted and the loop goes on, but a FormatError from a bad field leaves the
    // function.
    bool allDecoded = true;
    for (std::string_view item : Split(encoded, separator)) {
        if (TimeSpan timeSpan; DecodeTimeSpan(item, timeSpan)) {
            timeSpanList.push_back(timeSpan);
        } else if (!item.empty()) {
            allDecoded = false;
        }
    }
    return allDecoded;
}

SplitTime GetSplitedTime(float time) {
    const int hundredths = static_cast<int>(RoundFloat(time * 100, 0));
    // Rounding to hundredths comes before the split, so 59.999 becomes 1 minute 0 seconds. 75.5
    // gives 7550, hence 1, 15 and 50.
    return {hundredths / 6000, hundredths / 100 % 60, std::abs(hundredths % 100)};
}

}  // namespace orb::Utils
