/*
 * Keeps the game's tunable values in step with the remote configuration. Once the client reports
 * that it is available, `SetUp` loads the values cached in the preferences, hands them to the
 * client as defaults and starts a fetch. A successful fetch is activated, read back into the
 * fields and cached for the next start. `ForEachValue` is the single list that both passes walk,
 * so loading and applying cover the same keys. The host is told last, when the fields are up to
 * date.
 */
#include "services/remote/remote_config_control.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "sdk/tracker/tracker_manager.h"
#include "sdk/while_alive.h"
#include "services/remote/remote_config_client.h"
#include "services/service_host.h"

namespace orb {
namespace {

/// Marks an int for which a fraction is refused. Any other int drops the fraction.
struct WholeOnly {};

// The current value is the fallback, so a field keeps its initial value until something has been
// cached.
void Load(std::string_view key, int& value) {
    value = Preferences::GetInt(key, value);
}
void Load(std::string_view key, float& value) {
    value = Preferences::GetFloat(key, value);
}
void Load(std::string_view key, std::string& value) {
    value = Preferences::GetString(key, value);
}

void Store(std::string_view key, int value) {
    // The cache has never followed these three.
    if (key == "backads_enable") return;
    // `value` is a copy, so the field keeps what was fetched. Only the cache is fixed, and the
    // next start begins with 1 here and 0 for the banner, until a fetch succeeds.
    if (key == "fullads_enable") value = 1;
    if (key == "banner_enable") value = 0;
    Preferences::SetInt(key, value);
}
void Store(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}
void Store(std::string_view key, const std::string& value) {
    Preferences::SetString(key, value);
}

// Each leaves the value as it was when the text does not fit it.
void Read(const std::string& text, int& value) {
    const std::optional<double> number = ParseRemoteNumber<double>(text);
    using Limits = std::numeric_limits<int>;
    // The bounds are one beyond the range of int because the cast drops the fraction: 2147483647.9
    // still becomes 2147483647, while 2147483648 is refused. NaN fails both comparisons. Without
    // the check, casting a number out of range would be undefined behaviour.
    if (number && *number > Limits::min() - 1.0 && *number < Limits::max() + 1.0) value = static_cast<int>(*number);
}
void Read(const std::string& text, int& value, WholeOnly) {
    value = ParseRemoteNumber<int>(text).value_or(value);
}
void Read(const std::string& text, float& value) {
    value = ParseRemoteNumber<float>(text).value_or(value);
}
void Read(const std::string& text, std::string& value) {
    // Any text fits, so an empty one replaces the value too.
    value = text;
}

void LogOutcome(const FetchResult& result) {
    using enum FetchResult::Status;
    // Every other status logs two lines, a general one and then its own.
    if (result.status == Canceled) return Log::Info("Fetch canceled.");
    if (result.status == Failure || result.status == Throttled) {
        Log::Info("Fetch encountered an error.");
    } else {
        Log::Info("Fetch completed successfully!");
    }
    if (result.status == Success)
        Log::Info("Remote data loaded and ready (last fetch time {}).", result.time.ToString());
    if (result.status == Pending) Log::Info("Latest Fetch call still pending.");
    if (result.status == Throttled) Log::Info("Fetch throttled until {}", result.time.ToString());
    if (result.status == Failure) Log::Info("Fetch failed for unknown reason");
}

}  // namespace

// Calls the visitor with a key and a reference to its field, so the visitor can change the field.
// Some entries add a `WholeOnly` tag, which is why visitors accept trailing arguments. A value
// that is missing from this list is neither loaded, given a default, fetched nor cached.
template <class Visitor>
void RemoteConfigControl::ForEachValue(Visitor visit) {
    visit("fullads_enable", fullads_enable);
    visit("banner_enable", banner_enable);
    visit("time_showadsmenu", time_showadsmenu);
    visit("lv_adsmenu", lv_adsmenu);
    visit("lv_showBattlePass", lv_showBattlePass);
    visit("enableads_returngame", enableads_returngame);
    visit("backads_enable", backads_enable);
    visit("startapp_enable", startapp_enable);
    visit("ads_interval", ads_interval);
    visit("ui_snow", ui_snow);
    visit("vazeri_threshold", vazeri_threshold);
    visit("time_load_startapp", time_load_startapp);
    visit("level_noads", level_noads);
    visit("count_adsdie", count_adsdie);
    visit("lv_adscompletenomal", lv_adscompletenomal);
    visit("lv_adsdie", lv_adsdie);
    visit("lv_pinball", lv_pinball);
    visit("levelShowPopupHalloween", levelShowPopupHalloween);
    visit("showAdsEndGame", showAdsEndGame);
    visit("ID_Admob_Bidding", ID_Admob_Bidding);
    // From here the tag selects the strict `Read`: "2.5" leaves such a field unchanged, while an
    // untagged int would become 2.
    visit("internetCheckInterval", internetCheckInterval, WholeOnly{});
    visit("minLevelShowRate", minLevelShowRate, WholeOnly{});
    visit("showRateGap", showRateGap, WholeOnly{});
    visit("giftBoxProgressAdd", giftBoxProgressAdd, WholeOnly{});
    visit("giftBoxAdsRewarded", giftBoxAdsRewarded, WholeOnly{});
    visit("IsShowCollap", IsShowCollap, WholeOnly{});
    visit("banner_collap_interval", banner_collap_interval, WholeOnly{});
    visit("showNewCollap", showNewCollap);
}

std::string RemoteConfigControl::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const {
    // Until a fetch has been applied the caller's default is returned. Afterwards the client
    // decides, and a key it does not know gives an empty text, not `defaultValue`.
    const IRemoteConfigClient* client = isDataFetched ? IRemoteConfigClient::Find() : nullptr;
    return client ? client->GetText(key) : std::string(defaultValue);
}

void RemoteConfigControl::OnFirstFrame() {
    IRemoteConfig::Register(*this);
    IRemoteConfigClient* client = IRemoteConfigClient::Global();
    // Without a client the cache is not read either, and the fields keep their initial values.
    if (!client) return;
    client->CheckDependencies(WhileAlive(this, [this, client](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            return Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
        }
        // Comes before the notifications, so listeners find the cached values already loaded.
        SetUp(*client);
        TrackerManager::NotifyFirebaseReadyEvent();
        if (IServiceHost* host = IServiceHost::Find()) host->OnAnalyticsReady();
    }));
}

void RemoteConfigControl::SetUp(IRemoteConfigClient& client) {
    RemoteTexts defaults;
    ForEachValue([&](const char* key, auto& value, auto...) {
        // Loading has to precede the formatting. If a field starts at 30 and the cache holds 45,
        // the client's default becomes "45", and a key the server leaves out then keeps 45.
        Load(key, value);
        defaults[key] = fmt::format("{}", value);
    });
    client.SetDefaults(std::move(defaults));
    Log::Info("RemoteConfig configured and ready!");
    Log::Info("Fetching data...");
    client.Fetch(WhileAlive(this, [this, &client](const FetchResult& result) { OnFetchComplete(client, result); }));
}

void RemoteConfigControl::OnFetchComplete(IRemoteConfigClient& client, const FetchResult& result) {
    LogOutcome(result);
    // After a failure the fields keep what `SetUp` loaded, and `isDataFetched` stays as it was.
    if (result.status != FetchResult::Status::Success) return;
    // `GetText` answers from the active values, so without this step `Apply` would not see what
    // was just fetched.
    client.Activate();
    Apply(client);
}

void RemoteConfigControl::Apply(const IRemoteConfigClient& client) {
    ForEachValue([&](const char* key, auto& value, auto... rule) {
        // `rule` is empty or holds the tag, and so picks the overload of `Read`. When the text is
        // refused, the line below caches the value the field already had.
        Read(client.GetText(key), value, rule...);
        Store(key, value);
    });
    // Set before the host is called, so that `GetRemoteConfigData` already gives the client's
    // texts if the host asks for them.
    isDataFetched = true;
    if (IServiceHost* host = IServiceHost::Find()) host->OnRemoteConfigFetched();
}

}  // namespace orb
