/*
 * Splits a line into words and checks each as it is taken. `rest_` is the part not yet read and is
 * kept trimmed at both ends, so it is empty exactly when no argument is left. It is a view, so the
 * text of the line must outlive the object.
 */
#include "drive/arguments.h"

#include <charconv>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "drive/drive_error.h"

namespace orb::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLongestWait = 24 * 60 * 60;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class T>
std::optional<T> Parse(std::string_view word) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "3s" stops at the "s" and gives nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

std::string Arguments::Word() {
    const std::string_view line = rest_;
    // `Rest` throws when nothing is left. For the last word no blank is found, and `substr` takes
    // everything.
    std::string word = Rest().substr(0, line.find_first_of(kBlanks));
    // From "tap  Play now" the word "tap" is cut off and "Play now" remains.
    rest_ = Trim(line.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw UsageError("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

float Arguments::Number(float lowest, float highest) {
    const std::string word = Word();
    const auto number = Parse<float>(word);
    // A "nan" parses but fails both comparisons, so it is refused too.
    if (number && *number >= lowest && *number <= highest) return *number;
    throw UsageError(fmt::format("'{}' is not a number from {} to {}", word, lowest, highest));
}

float Arguments::Seconds() {
    return Number(0, kLongestWait);
}

int Arguments::Count() {
    const std::string word = Word();
    // Parsed as an integer, so "2.5" is refused rather than cut to 2.
    const auto count = Parse<int>(word);
    if (count && *count >= 1) return *count;
    throw UsageError(fmt::format("'{}' is not a whole number above 0", word));
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw UsageError(fmt::format("'{}' is not expected", rest_));
}

}  // namespace orb::drive
