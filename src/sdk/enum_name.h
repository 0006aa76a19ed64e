#pragma once

#include <initializer_list>
#include <string_view>

namespace orb {

/// The name of `value`, given the names of the values from `first` on. Empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value, std::initializer_list<std::string_view> names, int first = 0) {
    const int index = static_cast<int>(value) - first;
    return index >= 0 && index < static_cast<int>(names.size()) ? names.begin()[index] : std::string_view();
}

}  // namespace orb
