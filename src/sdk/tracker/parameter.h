#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orb {

/// One named value of an analytics event.
struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    bool operator==(const Parameter&) const = default;
};

using ParameterList = std::vector<Parameter>;

struct NamedText {
    std::string_view name;
    std::string_view text;
};

/// Appends a parameter for each field whose text is not empty.
inline ParameterList WithTexts(ParameterList parameters, std::initializer_list<NamedText> fields) {
    for (const auto& [name, text] : fields) {
        if (!text.empty()) parameters.push_back({std::string(name), std::string(text)});
    }
    return parameters;
}

}  // namespace orb
