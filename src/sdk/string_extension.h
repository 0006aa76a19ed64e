#pragma once

#include <string>
#include <string_view>

namespace orb {

/// Conversions of identifiers, which are ASCII.
namespace StringExtension {

/// "AdProvider" gives "ad_provider".
std::string PascalCaseToSnakeCase(std::string_view text);
/// "adServiceDebugger" gives "Ad Service Debugger".
std::string CamelCaseToWords(std::string_view text);
std::string ToLower(std::string text);

/// For an enumeration that has a `ToString`.
template <class Enum>
std::string EnumToSnakeCase(Enum value) {
    return PascalCaseToSnakeCase(ToString(value));
}

}  // namespace StringExtension

}  // namespace orb
