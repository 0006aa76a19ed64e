#pragma once

#include "sdk/global_service.h"

namespace orb {

/// How the SDK reads remote values. The game implements it.
class IRemoteConfig : public IGlobalService<IRemoteConfig> {
public:
    virtual bool IsDataFetched() const = 0;
    /// `defaultValue` until data is fetched.
    virtual std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const = 0;
};

/// The same for a caller that can do without the service: its absence is logged.
class RemoteConfigUtility {
public:
    static bool Exist() { return IRemoteConfig::Exist(); }
    static std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue);
    /// Ends when data is fetched, or after about 20 s of real time.
    static Routine WaitForRemoteConfig();
};

}  // namespace orb
