/*
 * Fetches remote values over HTTP for two providers that share a parser. `HttpRemoteConfig` holds
 * a fetched set back until `Activate` and answers from the active set, then the defaults.
 * `HttpRemoteSettings` takes its cached document first, then sends one request, and raises
 * `Updated` when a good answer has replaced the values.
 */
#include "services/local/http_remote.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

constexpr std::string_view kSettingsCacheKey = "RemoteSettings";

void WarnOfFailure(std::string_view what, const HttpResponse& response) {
    // The order matters: status 0 carries an error text in place of a server's answer, and the
    // last line is reached only when the request succeeded but its body did not parse.
    if (response.status == 0) return Log::Warning("No {}: {}", what, response.error);
    if (!response.Succeeded()) return Log::Warning("No {}: the server answered {}", what, response.status);
    Log::Warning("No {}: the answer is no JSON object", what);
}

}  // namespace

void HttpRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Engine::Post(this, [done] { done(DependencyStatus::Available); });
}

void HttpRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
    if (url.empty()) return Engine::Post(this, [done] { done({FetchResult::Status::Failure, Time::Utc()}); });
    Http::Send({.url = url, .timeout = timeout}, this, [this, done](const HttpResponse& response) {
        const auto values = response.Succeeded() ? ParseRemoteTexts(response.body) : std::nullopt;
        if (values) {
            // A failed fetch leaves the previously fetched set alone, so a later `Activate` still
            // has it.
            fetched = *values;
        } else {
            WarnOfFailure("remote configuration", response);
        }
        done({values ? FetchResult::Status::Success : FetchResult::Status::Failure, Time::Utc()});
    });
}

std::string HttpRemoteConfig::GetText(std::string_view key) const {
    // An active value hides the default for the same key, even if its text is empty.
    for (const RemoteTexts* values : {&active, &defaults}) {
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return {};
}

void HttpRemoteSettings::OnCreate() {
    IRemoteSettings::Register(*this);
    Take(Preferences::GetString(kSettingsCacheKey));
    if (url.empty()) return;
    Http::Get(url, this, [this](const HttpResponse& response) {
        // `Take` runs only on a successful response. The cache is written after it has accepted
        // the body, so a bad answer never replaces a good one.
        if (!response.Succeeded() || !Take(response.body)) return WarnOfFailure("remote settings", response);
        Preferences::SetString(kSettingsCacheKey, response.body);
        Updated.Raise();
    });
}

bool HttpRemoteSettings::Take(const std::string& document) {
    const std::optional<RemoteTexts> parsed = ParseRemoteTexts(document);
    // A document that does not parse leaves the current values in place.
    if (parsed) values = *parsed;
    return parsed.has_value();
}

}  // namespace orb
