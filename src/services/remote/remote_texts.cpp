/*
 * Flattens a JSON object into texts by key, so that the reader of a value decides how to parse it.
 */
#include "services/remote/remote_texts.h"

#include <nlohmann/json.hpp>

namespace orb {

std::optional<RemoteTexts> ParseRemoteTexts(std::string_view document) {
    const auto json = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    RemoteTexts values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        // dump() gives the JSON spelling, so 11 becomes "11" and true becomes "true".
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    return values;
}

}  // namespace orb
