/*
 * Reads remote values through the registered service and falls back to the caller's default, with
 * an error in the log, when there is none. The wait is a coroutine that polls the service until it
 * reports its data as fetched or the time runs out.
 */
#include "sdk/remote_config.h"

#include "engine/scene/time.h"

namespace orb {
namespace {

constexpr double kTimeoutSeconds = 20;
constexpr double kPollSeconds = 1;

const IRemoteConfig* RequireService() {
    const IRemoteConfig* service = IRemoteConfig::Find();
    if (!service) Debugger::LogError("RemoteConfig is not exist, please check if you have implemented IRemoteConfig.");
    return service;
}

bool IsStillFetching() {
    const IRemoteConfig* service = RequireService();
    // A missing service counts as not fetching, so the wait ends at once instead of logging the
    // same error every second until the timeout.
    return service && !service->IsDataFetched();
}

}  // namespace

std::string RemoteConfigUtility::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) {
    const IRemoteConfig* service = RequireService();
    return service ? service->GetRemoteConfigData(key, defaultValue) : std::string(defaultValue);
}

Routine RemoteConfigUtility::WaitForRemoteConfig() {
    const double deadline = Time::Real() + kTimeoutSeconds;
    while (IsStillFetching()) {
        if (Time::Real() > deadline) {
            Debugger::LogError("RemoteConfig data fetch timeout.");
            co_return;
        }
        co_await RealSeconds{kPollSeconds};
    }
}

}  // namespace orb
