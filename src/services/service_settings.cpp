/*
 * Turns services.json into one settings value that the engine keeps for the run, and opens the
 * privacy notice by it.
 */
#include "services/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"

namespace orb {
namespace {

constexpr std::string_view kFileName = "services.json";

// A missing key gives an empty text silently, and a value of another type gives one with a
// warning.
std::string TextOf(const nlohmann::json& document, const char* key) {
    const auto value = document.find(key);
    if (value == document.end()) return {};
    if (value->is_string()) return *value;
    Log::Warning("{}: \"{}\" must be a text", kFileName, key);
    return {};
}

AdFill ParseAdFill(const std::string& name) {
    if (name == "all") return AdFill::All;
    if (name == "none") return AdFill::None;
    // An absent "adFill" arrives as an empty name and means Rewarded without a warning; a misspelt
    // one means the same, but is warned of.
    if (!name.empty() && name != "rewarded") Log::Warning("{}: \"adFill\" must be rewarded, all or none", kFileName);
    return AdFill::Rewarded;
}

ServiceSettings ReadSettings() {
    // A file that cannot be read counts as an empty object, so the defaults apply silently. Broken
    // JSON throws nothing: it parses to a discarded value, which fails the object check below.
    const auto document = nlohmann::json::parse(ReadFile(DataFolder::PathOf(kFileName)).value_or("{}"), nullptr, false);
    if (!document.is_object()) {
        Log::Warning("{} is no JSON object, and is ignored", kFileName);
        return {};
    }
    return {.remoteConfigUrl = TextOf(document, "remoteConfigUrl"),
            .remoteSettingsUrl = TextOf(document, "remoteSettingsUrl"),
            .economySettingsUrl = TextOf(document, "economySettingsUrl"),
            .consentHost = TextOf(document, "consentHost"),
            .privacyUrl = TextOf(document, "privacyUrl"),
            .attributionToken = TextOf(document, "attributionToken"),
            .adFill = ParseAdFill(TextOf(document, "adFill"))};
}

// The file is read as this system is constructed, so a later edit does not reach its settings.
struct LoadedSettings final : System {
    ServiceSettings settings = ReadSettings();
};

}  // namespace

const ServiceSettings& ServiceSettings::Current() {
    return Engine::Get<LoadedSettings>().settings;
}

bool OpenPrivacyNotice() {
    const std::string& url = ServiceSettings::Current().privacyUrl;
    return url.empty() ? Device::OpenFile(AssetFiles::Path(kPrivacyNoticeAsset)) : Device::OpenUrl(url);
}

}  // namespace orb
