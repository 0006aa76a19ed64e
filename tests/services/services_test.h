#pragma once

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "services/service_host.h"

namespace orb {

/// Stands where the meta game does, and counts what it is told.
struct CountingHost final : Component, IServiceHost {
    int consents = 0, readies = 0, fetches = 0, interstitials = 0, rewardedAds = 0;

    void OnCreate() override { IServiceHost::Register(*this); }
    int PlayerLevel() const override { return 7; }
    void OnConsentGathered() override { ++consents; }
    void OnAnalyticsReady() override { ++readies; }
    void OnRemoteConfigFetched() override { ++fetches; }
    void OnInterstitialShown() override { ++interstitials; }
    void OnRewardedAdShown() override { ++rewardedAds; }
};

/// The scene "Services" on the real providers.
class ServicesTest : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    void Start(
        const Json& settings = Json::object(), const Action& prepare = [] {}) {
        WriteFileAtomically(dataFolder.PathOf("services.json"), settings.dump(), Durability::Cached);
        options.scene = "Services";
        Launch([&] {
            host = Scene::Create("Host").Add<CountingHost>();
            host->Object().KeepAcrossScenes();
            prepare();
        });
    }

    /// Start-up is over, and so are the first seconds in which no missing ad is reported.
    void StartAndSettle(const Json& settings = Json::object()) {
        Start(settings);
        game->Wait(6);
        TakeEvents();
    }

    /// What has reached the log since the last call, as "name key=value ...". Opportunities are numbered as they
    /// appear.
    std::vector<std::string> TakeEvents() {
        const std::string text = ReadFile(dataFolder.PathOf("analytics.jsonl")).value_or("");
        std::istringstream lines(text.substr(std::exchange(bytesTaken, text.size())));
        std::vector<std::string> events;
        for (std::string line; std::getline(lines, line);) {
            Json event = Json::parse(line);
            events.push_back(event["event"]);
            for (auto& [key, value] : event["params"].items()) {
                if (key == "opportunity_id")
                    value = opportunities.emplace(value, opportunities.size() + 1).first->second;
                events.back() += ' ' + key + '=' + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        return events;
    }

    Ref<CountingHost> host;

private:
    size_t bytesTaken = 0;
    std::map<std::string, size_t> opportunities;
};

}  // namespace orb
