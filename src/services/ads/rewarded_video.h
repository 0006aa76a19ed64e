#pragma once

#include <functional>

#include "sdk/global_service.h"

namespace orb {

/// Where the arena's rewarded videos come from. None is built in; while none is registered, there is no video.
class IRewardedVideo : public IGlobalService<IRewardedVideo> {
public:
    virtual bool IsReady() const = 0;
    /// `done` gets whether the video was watched to its end, on a later frame.
    virtual void Show(std::function<void(bool earned)> done) = 0;
};

}  // namespace orb
