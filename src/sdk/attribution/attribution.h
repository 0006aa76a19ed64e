#pragma once

#include "sdk/attribution/attribution_client.h"
#include "sdk/scriptable_setting.h"

namespace orb {

struct AdjustConfig : ScriptableSetting<AdjustConfig> {
    std::string appTokenAndroid;
    std::string appTokenIos;
    AttributionEnvironment environment = AttributionEnvironment::Production;

    /// That of the build's platform.
    std::string AppToken() const;
};

enum class ECampaignType { None, Ads, Blended, Iap, Google, Organic, Tapjoy };
std::string_view ToString(ECampaignType type);

class IAdjustService : public IGlobalService<IAdjustService> {
public:
    virtual void TrackEvent(const std::string& adjustToken) = 0;
    /// These two are empty until they are known.
    virtual std::string GetCampaign() const = 0;
    virtual std::string GetAdid() const = 0;
    virtual ECampaignType GetCampaignType() const = 0;
};

class IAdjustEventCallbackListProvider : public IGlobalService<IAdjustEventCallbackListProvider> {
public:
    /// Oldest first.
    virtual const std::vector<EventWithStatus>& CallbackEventList() const = 0;
};

/// Starts the attribution client, and keeps asking it for the install's identifier and campaign.
class KavoAdjust final : public Component,
                         public IAdjustService,
                         public IAdjustEventCallbackListProvider,
                         public IGlobalService<KavoAdjust> {
public:
    using Keywords = std::vector<std::string>;
    static constexpr std::string_view DEBUG_TAG = "Adjust";

    // What a campaign's name must contain to be of each type; in lower case.
    Keywords blendedCampaigns{"blended", "bld", "hybrid"};
    Keywords iapCampaigns{"iap"};
    Keywords googleCampaigns{"gg"};
    Keywords googleCampaignsExclude{"br", "mx"};
    Keywords tapjoyCampaigns{"tapjoy"};
    std::string organicCampaign = "organic";

    // The answers in an edit scene.
    std::string editorCampaign = "editor_campaign";
    std::string editorAdId = "editor_adid";

    static bool IsForceSandboxMode();
    /// Flips the stored switch and quits, since the environment is chosen at launch.
    static void SwitchSandboxMode();

    /// The token with all but its last four characters hidden, and those too when it has no more.
    std::string MaskedAppToken() const;
    AttributionEnvironment Environment() const { return environment; }

    void TrackEvent(const std::string& adjustToken) override;
    void TrackAdRevenue(const AdRevenue& revenue);
    std::string GetCampaign() const override;
    std::string GetAdid() const override;
    ECampaignType GetCampaignType() const override;
    const std::vector<EventWithStatus>& CallbackEventList() const override { return eventWithStatusList; }

    void OnCreate() override;
    void OnFirstFrame() override { InitAdjust(); }

private:
    void InitAdjust();
    void RequestId();
    Routine RequestIdAgain(double delay);
    void RequestCampaign();
    void OnCampaignChanged(const std::string& campaign);
    void TakeCampaign(const std::string& campaign);
    void OnEventReport(const EventWithStatus& report);

    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::string campaignName;
    std::string adjustId;
    int campaignRequestsLeft = 20;
    std::vector<EventWithStatus> eventWithStatusList;
};

}  // namespace orb
