#pragma once

#include <functional>
#include <string>

#include "sdk/global_service.h"

namespace orb {

enum class SharePlatform { Facebook, Twitter, Other };

/// A social network that the arena's results can be posted to. None is built in; while none is registered, nothing
/// can be shared.
class ISocialNetwork : public IGlobalService<ISocialNetwork> {
public:
    virtual bool CanShare(SharePlatform platform) const = 0;
    /// `done` gets whether the post went out, on a later frame.
    virtual void Share(SharePlatform platform, const std::string& message, const std::string& imagePath,
                       std::function<void(bool success)> done) = 0;
};

}  // namespace orb
