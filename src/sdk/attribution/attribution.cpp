/*
 * Runs the attribution client for one component. Creation registers the component under three
 * services, and the first frame starts the client with the token and environment taken from the
 * config, or with the sandbox if the stored switch forces it. Two independent loops then ask for
 * the identifier and the campaign, retrying while the answers are empty. The answers land in
 * adjustId and campaignName, which the getters read and from which the campaign type is worked
 * out. Without a config or a client nothing is started, and both texts stay empty.
 */
#include "sdk/attribution/attribution.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "sdk/enum_name.h"
#include "sdk/kavo_prefs.h"
#include "sdk/platform.h"
#include "sdk/string_extension.h"
#include "sdk/while_alive.h"

namespace orb {
namespace {

constexpr std::chrono::seconds kIdTimeout{10};
constexpr double kCampaignRetrySeconds = 5;
constexpr size_t kShownTokenLength = 4;

/// One switch for the run, so that its stored value is read, and any fault in it told, once.
struct SandboxSwitch final : System {
    KavoPrefs<bool> forceSandboxMode{"kavo_adjust_force_sandbox_mode", false};
};

KavoPrefs<bool>& ForceSandboxMode() {
    return Engine::Get<SandboxSwitch>().forceSandboxMode;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

std::string AdjustConfig::AppToken() const {
    // Windows has no token. Every other platform that is not iOS gets the Android one.
    if (Utility::Platform == EPlatform::Windows) return {};
    return Utility::Platform == EPlatform::Ios ? appTokenIos : appTokenAndroid;
}

std::string_view ToString(ECampaignType type) {
    return EnumName(type, {"None", "Ads", "Blended", "Iap", "Google", "Organic", "Tapjoy"});
}

bool KavoAdjust::IsForceSandboxMode() {
    return ForceSandboxMode().Value();
}

void KavoAdjust::SwitchSandboxMode() {
    ForceSandboxMode().SetValue(!IsForceSandboxMode());
    Engine::Current().RequestQuit();
}

std::string KavoAdjust::MaskedAppToken() const {
    // A token of 10 characters hides 6 and shows 4; one of 3 hides all 3, and substr(3) then adds
    // nothing.
    const size_t hidden = appToken.size() - (appToken.size() > kShownTokenLength ? kShownTokenLength : 0);
    return std::string(hidden, '*') + appToken.substr(hidden);
}

// With no client the event is dropped, not kept for later.
void KavoAdjust::TrackEvent(const std::string& adjustToken) {
    if (IAttributionClient* client = IAttributionClient::Global()) client->TrackEvent(adjustToken);
}

void KavoAdjust::TrackAdRevenue(const AdRevenue& revenue) {
    if (IAttributionClient* client = IAttributionClient::Global()) client->TrackAdRevenue(revenue);
}

std::string KavoAdjust::GetCampaign() const {
    return Object().IsEditing() ? editorCampaign : campaignName;
}

std::string KavoAdjust::GetAdid() const {
    return Object().IsEditing() ? editorAdId : adjustId;
}

// Matches keywords anywhere in the lower-cased name, and the first match in the order below wins,
// so a name with both "bld" and "iap" is Blended. This reads campaignName itself, so
// editorCampaign has no effect on the type.
ECampaignType KavoAdjust::GetCampaignType() const {
    if (IsBlank(campaignName)) return ECampaignType::Organic;
    const auto matches = [name = StringExtension::ToLower(campaignName)](const Keywords& keywords) {
        return std::ranges::any_of(keywords, [&](const std::string& word) { return name.find(word) != name.npos; });
    };
    if (matches(blendedCampaigns)) return ECampaignType::Blended;
    if (matches(iapCampaigns)) return ECampaignType::Iap;
    // An excluded name isn't rejected, only passed on: "GG_BR_01" contains "gg" but also "br",
    // matches nothing further down and ends as Ads.
    if (matches(googleCampaigns) && !matches(googleCampaignsExclude)) return ECampaignType::Google;
    if (matches(tapjoyCampaigns)) return ECampaignType::Tapjoy;
    return matches({organicCampaign}) ? ECampaignType::Organic : ECampaignType::Ads;
}

void KavoAdjust::OnCreate() {
    IAdjustService::Register(*this);
    IGlobalService<KavoAdjust>::Register(*this);
    IAdjustEventCallbackListProvider::Register(*this);
}

void KavoAdjust::InitAdjust() {
    const AdjustConfig* config = AdjustConfig::Instance();
    IAttributionClient* client = config ? IAttributionClient::Global() : nullptr;
    if (!client) return;
    // Token and environment are stored as well as sent, because MaskedAppToken() and Environment()
    // report them later.
    appToken = config->AppToken();
    environment = IsForceSandboxMode() ? AttributionEnvironment::Sandbox : config->environment;
    client->Start({appToken, environment, ELogLevel::Error,
                   WhileAlive(this, [this](const EventWithStatus& report) { OnEventReport(report); }),
                   WhileAlive(this, [this](const std::string& campaign) { OnCampaignChanged(campaign); })});
    // Both requests come after Start, and each goes on by itself, so a slow identifier doesn't
    // hold up the campaign.
    RequestId();
    RequestCampaign();
    Debugger::LogInfo(fmt::format("Init Adjust: {}", ToString(environment)), DEBUG_TAG);
}

void KavoAdjust::RequestId() {
    IAttributionClient* client = IAttributionClient::Find();
    if (!client) return;
    // A client that gives up at once is asked no more often than one that uses up its time.
    const double nextTry = Time::Real() + static_cast<double>(kIdTimeout.count());
    const auto onAnswer = [this, nextTry](const std::string& id) {
        if (id.empty()) {
            // An empty answer after 2 seconds leaves 8 of the 10 to wait; one that took the full
            // 10 leaves practically nothing, and the next request follows at once. This loop has
            // no limit on its tries.
            StartRoutine(RequestIdAgain(nextTry - Time::Real()));
        } else {
            adjustId = id;
            Debugger::LogInfo("Adjust AdId: " + id, DEBUG_TAG);
        }
    };
    client->RequestId(kIdTimeout, WhileAlive(this, onAnswer));
}

Routine KavoAdjust::RequestIdAgain(double delay) {
    co_await RealSeconds{delay};
    RequestId();
}

void KavoAdjust::RequestCampaign() {
    IAttributionClient* client = IAttributionClient::Find();
    if (!client) return;
    client->RequestCampaign(WhileAlive(this, [this](const std::string& campaign) {
        if (!campaign.empty()) {
            TakeCampaign(campaign);
        } else if (--campaignRequestsLeft > 0) {
            CallAfter(kCampaignRetrySeconds, &KavoAdjust::RequestCampaign);
        }
    }));
}

void KavoAdjust::OnCampaignChanged(const std::string& campaign) {
    Debugger::LogInfo("Adjust Attribution Changed: " + campaign, DEBUG_TAG);
    // A blank report leaves the campaign already known in place.
    if (!IsBlank(campaign)) TakeCampaign(campaign);
}

void KavoAdjust::TakeCampaign(const std::string& campaign) {
    campaignName = campaign;
    Debugger::LogInfo("Adjust Campaign: " + campaign, DEBUG_TAG);
}

void KavoAdjust::OnEventReport(const EventWithStatus& report) {
    Log::Info("{}{}", report.IsSuccess ? "Adjust Success Event: " : "Adjust Failed Event: ", report.EventToken);
    Log::Info("{}", report.Timestamp);
    // Failed events are kept too. CallbackEventList() hands out this very vector, so iterators
    // into it may not survive the next report.
    eventWithStatusList.push_back(report);
}

}  // namespace orb
