#pragma once

#include "sdk/tracker/analytics_client.h"

namespace orb {

/// Analytics that stay on the machine, one JSON line for each event, in the data folder. A user property is an event
/// "user_property" with a name and a value.
class AnalyticsLog final : public Component, public IAnalyticsClient {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// Before the file would pass this size it replaces the one with ".1" after its name.
    static constexpr size_t kRotationBytes = 1024 * 1024;

    void LogEvent(std::string_view eventName, const ParameterList& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }

    void OnCreate() override { IAnalyticsClient::Register(*this); }

private:
    void Append(const std::string& line);

    bool hasWarned = false;
};

}  // namespace orb
