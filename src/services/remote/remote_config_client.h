#pragma once

#include "engine/core/date_time.h"
#include "sdk/global_service.h"
#include "services/remote/remote_texts.h"

namespace orb {

enum class DependencyStatus { Available, UnavailableOther };

struct FetchResult {
    enum class Status { Success, Failure, Throttled, Pending, Canceled };

    Status status = Status::Failure;
    DateTime time;  ///< Of the fetch, or when the throttling ends.
};

/// Where remote configuration comes from. Every answer arrives on the main thread, in a later frame.
class IRemoteConfigClient : public IGlobalService<IRemoteConfigClient> {
public:
    /// Whether this client and the analytics client can be used at all.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetDefaults(RemoteTexts defaults) = 0;
    /// Always asks the server. What comes is held back until `Activate`.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    virtual void Activate() = 0;
    /// The active value, else the default, else an empty text.
    virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace orb
