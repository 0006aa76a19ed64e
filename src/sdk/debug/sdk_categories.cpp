/*
 * Supplies the SDK's own debug categories: ad service, ad network inspector and attribution.
 * Fields are read from the services when the panel asks for them, while buttons carry actions that
 * run later and therefore look up their service again. A missing service turns into a placeholder,
 * an empty list or no action. The event report is built as one rich text string, which reaches the
 * panel as an ordinary field value.
 */
#include "sdk/debug/sdk_categories.h"

#include <nlohmann/json.hpp>

#include "sdk/ads/ad_static.h"
#include "sdk/ads/network_ad_provider.h"
#include "sdk/attribution/attribution.h"

namespace orb {
namespace {

constexpr int kHeadRuleLength = 60;
constexpr int kSeparatorLength = 40;

std::string FlagText(bool flag) {
    // Borrows the wording of DebugValue, so flags read the same in plain fields and in object
    // dumps.
    return DebugValue::Flag(flag).text;
}

std::optional<std::string> IfKnown(std::string text) {
    // An empty text becomes no value, which the field element shows as "NULL" instead of a blank.
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

/// The service is looked up at the press, since it may have gone since the panel was drawn.
template <class Operation, class... Args>
Action OnAdService(Operation operation, Args... args) {
    // Captures by copy, because the action outlives this call and its parameters. Global also logs
    // an error when the service is gone, so a press without effect leaves a trace.
    return [=] {
        if (IAdService* service = IAdService::Global()) (service->*operation)(args...);
    };
}

Action RaiseNotReady(EAdFormat format) {
    return [format] { AdStatic::RaiseAdShowFailNotReady("debugger", format); };
}

DebugValue Describe(const AdAdmobDefault* provider) {
    if (!provider) return {};
    // The callback holds a raw pointer and reads the members when it is run, so it must not run
    // after the provider is destroyed.
    return DebugValue::Object(TypeName(typeid(*provider)), provider, [provider]() -> std::vector<DebugMember> {
        const AdUnitData& units = provider->Units();
        return {{"interstitialId", DebugValue::Text(units.interstitialId)},
                {"rewardedVideoId", DebugValue::Text(units.rewardedVideoId)},
                {"bannerId", DebugValue::Text(units.bannerId)},
                {"appOpenAdId", DebugValue::Text(units.aoaId)},
                {"isBannerShowing", DebugValue::Flag(provider->IsBannerShowing())},
                {"isFullScreenAdShowing", DebugValue::Flag(provider->IsShowing())}};
    });
}

DebugValue Describe(const IAdService* service) {
    if (!service) return {};
    return DebugValue::Object(TypeName(typeid(*service)), service, [service]() -> std::vector<DebugMember> {
        // Another implementation of IAdService makes the cast null, and the provider is then
        // described as an empty value.
        const auto* own = dynamic_cast<const KavoAd_Admob*>(service);
        return {{"provider", Describe(own ? own->Provider() : nullptr)}};
    });
}

std::string Describe(const EventWithStatus& report, size_t number) {
    const auto detail = [](std::string_view label, const std::string& text) {
        return fmt::format("  • <color=#FFFFFF>{}: {}</color>\n", label, text);
    };
    const std::string_view status =
        report.IsSuccess ? "<color=#00FF00><b>✓ SUCCESS</b></color>" : "<color=#FF0000><b>✗ FAILURE</b></color>";
    // The report's texts are passed as arguments, not as part of the format string, so the braces
    // in its JSON are not taken for placeholders.
    return fmt::format("<color=#FFFF00><b>[{}]</b></color> {}\n", number, status) + detail("Token", report.EventToken) +
           detail("Time", report.Timestamp) + detail("Message", report.Message) +
           detail("Json", JsonUtility::PrettyFormatJson(report.JsonResponse));
}

void ShowInspector() {
    IAdNetwork* network = IAdNetwork::Global();
    if (!network) return;
    network->OpenInspector([](const std::string& error) {
        // An empty error means there is nothing to report.
        if (!error.empty()) Log::Info("{}", error);
    });
}

}  // namespace

std::vector<DebuggerButton> AdServiceDebugger::Buttons() const {
    // Decided when the buttons are requested: without a service none are offered, and one that
    // appears later shows up only after a redraw.
    if (!IAdService::Exist()) return {};
    return {{"Show Interstitial", OnAdService(&IAdService::ShowInterstitial, "test", [] {})},
            {"Raise Interstitial NotReady", RaiseNotReady(EAdFormat::Interstitial)},
            {"Show Rewarded Video", OnAdService(&IAdService::ShowRewardedVideo, "test", [] {})},
            {"Raise Rewarded Video NotReady", RaiseNotReady(EAdFormat::RewardedVideo)},
            {"Show Banner", OnAdService(&IAdService::ShowBanner)},
            {"Hide Banner", OnAdService(&IAdService::HideBanner)},
            {"Destroy Banner", OnAdService(&IAdService::DestroyBanner)}};
}

std::vector<DebuggerField> AdServiceDebugger::Fields() const {
    // Find is used instead of Global because absence is an expected answer here and should not log
    // an error.
    IAdService* service = IAdService::Find();
    if (!service) return {{"AdService", "Not Exist"}};
    return {{"Is Interstitial Ready", FlagText(service->IsInterstitialReady())},
            {"Is Rewarded Video Ready", FlagText(service->IsRewardedVideoReady())},
            {"Is Banner Showing", FlagText(service->IsBannerShowing())}};
}

std::vector<DebuggerObjectField> AdServiceDebugger::ObjectFields() const {
    return {{"AdService", Describe(IAdService::Find())}};
}

std::vector<DebuggerButton> AdAdmobDebugger::Buttons() const {
    return {{"Show Admob Inspector", ShowInspector}};
}

std::vector<DebuggerButton> AdjustDebugger::Buttons() const {
    return {{"Switch Sandbox Mode", KavoAdjust::SwitchSandboxMode}};
}

std::vector<DebuggerField> AdjustDebugger::Fields() const {
    const KavoAdjust* attribution = IGlobalService<KavoAdjust>::Find();
    if (!attribution) return {{"KavoAdjust", "Not Exist"}};
    // Texts that may still be empty go through IfKnown; the enumerations and the flag have a text
    // to show in any case.
    return {{"AppToken:", IfKnown(attribution->MaskedAppToken())},
            {"Environment", std::string(ToString(attribution->Environment()))},
            {"Adjust Id", IfKnown(attribution->GetAdid())},
            {"Campaign Name", IfKnown(attribution->GetCampaign())},
            {"Campaign Type", std::string(ToString(attribution->GetCampaignType()))},
            {"Cheat Sandbox Mode", FlagText(KavoAdjust::IsForceSandboxMode())},
            {"Event List (Success & Failure)", GetStringEventList()}};
}

std::string AdjustDebugger::GetStringEventList() {
    const auto* provider = IAdjustEventCallbackListProvider::Find();
    // No provider and a provider without reports give different texts, so the two cases can be
    // told apart in the panel.
    if (!provider) return "NULL";
    const std::vector<EventWithStatus>& reports = provider->CallbackEventList();
    if (reports.empty()) return "No events found";

    std::string text = "<size=14><b>Event Summary</b></size>\n";
    text += fmt::format("<color=#FFFFFF>Total Events: <b>{}</b></color>\n", reports.size());
    text += fmt::format("<color=#CCCCCC>{}</color>\n", std::string(kHeadRuleLength, '='));
    for (size_t number = 1; number <= reports.size(); ++number) {
        if (number > 1) text += fmt::format("<color=#666666>{}</color>\n", std::string(kSeparatorLength, '-'));
        // Counts from 1 while reading from the back: with three reports, number 1 is index 2 and
        // number 3 is index 0. Starting at 0 would read past the end.
        text += Describe(reports[reports.size() - number], number);
    }
    return text;
}

std::string JsonUtility::PrettyFormatJson(const std::string& json) {
    // With exceptions turned off, malformed input gives a discarded value, which is no object and
    // so ends as "{}", as does a valid array. The ordered type keeps the keys in the order they
    // arrived: {"b":1,"a":2} still starts with b.
    const auto document = nlohmann::ordered_json::parse(json, nullptr, false);
    return document.is_object() ? document.dump(2) : "{}";
}

}  // namespace orb
