#pragma once

#include "sdk/remote_config.h"

namespace orb {

struct FetchResult;
class IRemoteConfigClient;

/// The values that the game's owners tune from afar, each named as its key. They start as written here, become what
/// the last good fetch left in the preferences, and then what this run's one fetch brings.
class RemoteConfigControl final : public Component, public IRemoteConfig {
public:
    static constexpr int kDefaultAdsInterval = 20;

    /// The latest to be created.
    static inline Ref<RemoteConfigControl> instance;

    // Interstitials
    int ads_interval = kDefaultAdsInterval;   ///< Seconds between two.
    static inline int time_showadsmenu = 20;  ///< Seconds of idling in the menu before one.
    static inline int lv_adsmenu = 10;        ///< The lowest level for that.
    int backads_enable = 0;                   ///< 1 shows one on leaving a shop.
    int showAdsEndGame = 0;                   ///< 1 shows one at the end of a level,
    int lv_adscompletenomal = 1;              ///< but for an ordinary level only above this one.
    int lv_adsdie = 1;                        ///< The lowest level for one after a fall.
    int count_adsdie = 0;                     ///< Falls between two of those.

    // Features
    int startapp_enable = 1;     ///< Unless 0, the splash bar takes
    int time_load_startapp = 6;  ///< this many seconds once remote values have arrived.
    int ui_snow = 1;
    static inline int lv_showBattlePass = 5;  ///< It opens above this level.
    static inline int minLevelShowRate = 5;
    static inline int showRateGap = 20;
    static inline int giftBoxProgressAdd = 50;  ///< Percent for each step,
    static inline int giftBoxAdsRewarded = 50;  ///< and for each rewarded ad.

    // Fetched and cached, but read by nothing
    int fullads_enable = 1;
    int banner_enable = 1;
    static inline int enableads_returngame = 0;
    float vazeri_threshold = 0.1f;
    int level_noads = 2;
    int lv_pinball = 1;
    int levelShowPopupHalloween = 5;
    static inline std::string ID_Admob_Bidding = "house/bid-high|house/bid-medium|house/bid-low";
    static inline int internetCheckInterval = 10;
    int IsShowCollap = 1;
    int banner_collap_interval = 30;
    int showNewCollap = 0;

    bool IsDataFetched() const override { return isDataFetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    template <class Visitor>
    void ForEachValue(Visitor visit);
    void SetUp(IRemoteConfigClient& client);
    void OnFetchComplete(IRemoteConfigClient& client, const FetchResult& result);
    void Apply(const IRemoteConfigClient& client);

    bool isDataFetched = false;
};

}  // namespace orb
