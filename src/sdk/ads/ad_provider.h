#pragma once

#include "sdk/global_service.h"

namespace orb {

/// What an ad service forwards to, on the terms of `IAdService`.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Init() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool ShowInterstitial(Action onClose) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(Action onReceive) = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

class IAdFullScreenShowingState : public IGlobalService<IAdFullScreenShowingState> {
public:
    /// Whether an ad covers the game.
    virtual bool IsShowing() const = 0;
};

}  // namespace orb
