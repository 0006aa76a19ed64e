#pragma once

#include "sdk/global_service.h"
#include "services/remote/remote_texts.h"

namespace orb {

/// Where the arena's remote settings come from. It keeps its own copy from one launch to the next.
class IRemoteSettings : public IGlobalService<IRemoteSettings> {
public:
    Event<> Updated;

    virtual const RemoteTexts& Values() const = 0;
};

/// The arena's remotely tunable values, each named as its key. Open a link only with `Device::OpenUrl`, which refuses
/// whatever is no web or store address.
class RemoteVariables {
public:
    static constexpr const char* default_crossPromoButtonLabel = "Find Out More";
    static constexpr const char* default_crossPromoURL = "https://orbfall.example/more-games";
    static constexpr const char* default_crossPromoURL_android = "market://details?id=com.orbfall.dash";
    static constexpr int default_crossPromoThresholdLevel = 11;
    static constexpr const char* default_xiaomiAdsGameId = "0000000";
    static constexpr const char* default_xiaomiAdsRewardedVideoPlacementId = "rewardedVideo";
    static constexpr const char* default_xiaomiAdsVideoPlacementId = "video";

    static inline std::string crossPromoButtonLabel = default_crossPromoButtonLabel;
    static inline std::string crossPromoURL = default_crossPromoURL;
    static inline std::string crossPromoURL_android = default_crossPromoURL_android;
    /// The sibling game is offered once this level is finished.
    static inline int crossPromoThresholdLevel = default_crossPromoThresholdLevel;
    static inline std::string xiaomiAdsGameId = default_xiaomiAdsGameId;
    static inline std::string xiaomiAdsRewardedVideoPlacementId = default_xiaomiAdsRewardedVideoPlacementId;
    static inline std::string xiaomiAdsVideoPlacementId = default_xiaomiAdsVideoPlacementId;

    /// Reads the values, and from then on follows the service's updates. It may be called any number of times.
    static void Init();
    /// A value that the service lacks goes back to its default.
    static void UpdateValues();
};

}  // namespace orb
