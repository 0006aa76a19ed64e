/*
 * Turns each event into a JSON object on a line of its own and adds it to the log file. User
 * properties go through the same path as ordinary events. Both end in `Append`, where the file is
 * rotated and written.
 */
#include "services/local/analytics_log.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace orb {

void AnalyticsLog::LogEvent(std::string_view eventName, const ParameterList& parameters) {
    using Json = nlohmann::ordered_json;
    Json event{{"event", eventName}, {"params", Json::object()}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
    }
    // An indent of -1 keeps the object on one line. With `replace`, invalid UTF-8 becomes a
    // replacement character instead of making `dump` throw.
    Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
    LogEvent("user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}

void AnalyticsLog::Append(const std::string& line) {
    const std::string path = DataFolder::PathOf(kFileName);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A file of 1,048,500 bytes and a line of 100 would pass 1,048,576, so the file is renamed
    // first. A missing file sets `error` and skips this.
    if (!error && size + line.size() > kRotationBytes) std::filesystem::rename(path, path + ".1", error);

    std::ofstream file(path, std::ios::app);
    file << line << std::flush;
    // The exchange runs only after a failed write, so one object warns once.
    if (!file && !std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}; analytics are lost", path);
}

}  // namespace orb
