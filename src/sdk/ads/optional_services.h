#pragma once

#include "sdk/global_service.h"

// Services that a game may register, each with a facade that answers for it while there is none.

namespace orb {

class IRemoveAdsStatus : public IGlobalService<IRemoveAdsStatus> {
public:
    virtual bool IsRemoveAds() const = 0;
};

class IAdInterstitialLoadPermission : public IGlobalService<IAdInterstitialLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

class IAdRewardedLoadPermission : public IGlobalService<IAdRewardedLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

class ITestEnvironment : public IGlobalService<ITestEnvironment> {
public:
    virtual bool IsTestEnvironment() const = 0;
};

/// A source of ad units that are open to bidding. The debug panel asks only whether there is one.
class IAdmobBiddingIdsProvider : public IGlobalService<IAdmobBiddingIdsProvider> {};

template <class Service>
bool AskIfRegistered(bool (Service::*question)() const, bool otherwise) {
    const Service* service = Service::Find();
    return service ? (service->*question)() : otherwise;
}

struct RemoveAdsStatus {
    static bool IsRemoveAds() { return AskIfRegistered(&IRemoveAdsStatus::IsRemoveAds, false); }
};

struct AdLoadPermission {
    static bool CanLoadInterstitial() { return AskIfRegistered(&IAdInterstitialLoadPermission::CanLoad, true); }
    static bool CanLoadRewarded() { return AskIfRegistered(&IAdRewardedLoadPermission::CanLoad, true); }
};

struct TestEnvironment {
    static bool IsTestEnvironment() { return AskIfRegistered(&ITestEnvironment::IsTestEnvironment, false); }
};

}  // namespace orb
