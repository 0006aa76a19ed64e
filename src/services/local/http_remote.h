#pragma once

#include <chrono>

#include "services/remote/remote_config_client.h"
#include "services/remote/remote_variables.h"

// Both providers fetch one flat JSON object of key to text, number or boolean.

namespace orb {

class HttpRemoteConfig final : public Component, public IRemoteConfigClient {
public:
    std::string url;  ///< While it is empty every fetch fails, and nothing is sent.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetDefaults(RemoteTexts values) override { defaults = std::move(values); }
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate() override { active = fetched; }
    std::string GetText(std::string_view key) const override;

    void OnCreate() override { IRemoteConfigClient::Register(*this); }

private:
    RemoteTexts defaults;
    RemoteTexts fetched;
    RemoteTexts active;
};

/// Starts with the last good answer, which it keeps in the preferences, and asks once for a newer one.
class HttpRemoteSettings final : public Component, public IRemoteSettings {
public:
    std::string url;  ///< While it is empty nothing is sent.

    const RemoteTexts& Values() const override { return values; }

    void OnCreate() override;

private:
    bool Take(const std::string& document);

    RemoteTexts values;
};

}  // namespace orb
