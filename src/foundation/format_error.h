#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orb {

/// A text is not the number, date or colour that it should be.
class FormatError : public std::runtime_error {
public:
    FormatError(std::string_view expected, std::string_view text)
        : runtime_error("\"" + std::string(text) + "\" is not " + std::string(expected)) {}
};

}  // namespace orb
