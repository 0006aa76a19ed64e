#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb::Utils {

/// The parts between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `text` without any occurrence of `part`.
std::string RemoveAll(std::string text, std::string_view part);

/// A sign and digits, with spaces allowed around them. Throws `FormatError` for anything else, and for a number that
/// an int cannot hold.
int ParseInt(std::string_view text, int base = 10);

/// As stored texts and the log spell it.
constexpr const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace orb::Utils
