/*
 * Takes a player's consent, has the backend confirm it when a host is configured, and keeps the
 * accepted record in the preferences. `GetConsent` and `UpdateConsent` both go through
 * `DoConsent`, which looks for objections, builds the record and then posts it through a
 * `BackendCall` or, with no host, accepts it directly. Both ways end in `OnBackendCallResponse`,
 * which stores the record and answers the callback. `Init` has to come first, because until then
 * each request is answered with fail.
 */
#include "services/consent/data_protection.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/scene.h"
#include "foundation/user_prefs.h"
#include "services/service_settings.h"

namespace orb::GDPR {
namespace {

using Json = nlohmann::json;

constexpr int kHttpOk = 200;
constexpr int kBackendSuccess = 0;

void Trace(std::string_view method, std::string_view message) {
    Logger::Log("GDPR.DataProtection", method, message);
}

// The callback is optional, and an empty one is skipped.
void Answer(const ConsentResponse& callback, ConsentStatus status) {
    if (callback) callback(status);
}

/// The record in an answer that reports success.
std::optional<ConsentData> RecordIn(const HttpResponse& response) {
    if (response.status != kHttpOk) return std::nullopt;
    try {
        // Not const, because `operator[]` below adds a null for a missing "ConsentData", which
        // then counts as no record. A missing "Status" makes `at` throw instead, and so is logged
        // as an answer that cannot be parsed.
        Json answer = Json::parse(response.body);
        if (answer.at("Status").get<int>() != kBackendSuccess || answer["ConsentData"].is_null()) return std::nullopt;
        return ConsentData::FromJson(answer["ConsentData"]);
    } catch (const Json::exception&) {
        Log::Error("Backend response could not be parsed: {}", response.body);
        return std::nullopt;
    }
}

}  // namespace

std::string Config::GetBackendURL() {
    std::string host = ServiceSettings::Current().consentHost;
    // The empty result tells `DoConsent` that there is no backend.
    if (host.empty()) return host;
    // The path appended below begins with a slash of its own.
    if (host.ends_with('/')) host.pop_back();
    // A host that names its scheme keeps it, and a bare one gets https.
    const bool hasScheme = host.find("://") != std::string::npos;
    return (hasScheme ? "" : "https://") + host + "/Valmoret.GDPRBackend/api/logconsent";
}

void Logger::Log(std::string_view type, std::string_view method, std::string_view message) {
    if (enableLogging) orb::Log::Info("[{0}] {1} >> {2}", type, method, message);
}

/// One request, on an object that lasts until it is answered.
class DataProtection::BackendCall final : public Component {
public:
    static void Start(const std::string& url, const ConsentData& record, ConsentResponse consentCallback) {
        SceneObject& object = Scene::Create("BackendCall");
        // The answer may come after a scene change, and the object must still be there to receive
        // it.
        object.KeepAcrossScenes();
        auto& call = object.Add<BackendCall>();
        // Set before the request starts, so that it is in place whenever the answer comes.
        call.consentCallback = std::move(consentCallback);
        Http::PostJson(url, record.ToJson(), &call, &BackendCall::OnOperationCompleted);
    }

private:
    void OnOperationCompleted(const HttpResponse& response) {
        Object().Destroy();
        Trace("OnOperationCompleted", "received:" + response.body);
        // A failed request goes this way too: `RecordIn` gives no record, and the callback hears
        // fail.
        OnBackendCallResponse(RecordIn(response), consentCallback);
    }

    ConsentResponse consentCallback;
};

void DataProtection::Init(App app, const std::vector<IdType>& keys) {
    // A second call changes nothing, even when it brings another app or other keys.
    if (isInitialized) return Trace("Init", "instance already exists");
    // Both checks come before the first assignment, so a throw leaves the module uninitialised and
    // `Init` can be called again.
    if (app != App::TumblewickClassic && app != App::TumblewickNova) {
        throw std::invalid_argument("DataProtection.Init failed: undefined application");
    }
    // Each key takes one slot of `ids`, and `PrepareConsentData` fills the slots without a check
    // of its own.
    if (keys.size() > ConsentData::kIdCount) {
        throw std::invalid_argument("DataProtection.Init failed: too many values in userDataKeys (maximum 5 allowed)");
    }
    application = app;
    userDataKeys = keys;
    isInitialized = true;
    Trace("", "DataProtection initialized !");
}

std::string DataProtection::deviceId() {
    return Device::InstallId();
}

void DataProtection::GetConsent(const UserData& userData, ConsentResponse consentCallback) {
    DoConsent(Action::InitialConsent, userData, std::move(consentCallback));
}

void DataProtection::UpdateConsent(const UserData& userData, ConsentResponse consentCallback) {
    DoConsent(Action::UpdateConsent, userData, std::move(consentCallback));
}

// Gives nullptr when the request may go ahead, and otherwise the reason, for the trace. A key
// whose value is empty still counts as supplied.
const char* DataProtection::FindObjection(Action action, const UserData& userData) {
    if (!isInitialized) return "module not initialized";
    if (!std::ranges::all_of(userDataKeys, [&](IdType key) { return userData.contains(key); }))
        return "invalid user data";
    // A first consent needs that none exists yet, and an update needs one to build on.
    if (action == Action::InitialConsent) return haveConsent() ? "already has consent" : nullptr;
    return haveConsent() ? nullptr : "no initial consent exists";
}

/// A desktop has no advertising identifier, so that and its tracking stay undefined.
ConsentData DataProtection::PrepareConsentData(Action action, const UserData& userData) {
    ConsentData record{.app = application, .platform = Platform::Android, .action = action, .deviceId = deviceId()};
    // `FindObjection` has already made sure that `at` finds each key. The order of the keys fixes
    // the slots, so passing different ones to `Init` in a later run makes `HasChangedSince` see a
    // change.
    for (size_t i = 0; i < userDataKeys.size(); ++i) record.ids[i] = {userData.at(userDataKeys[i]), userDataKeys[i]};
    Trace("PrepareConsentData", record.ToString());
    return record;
}

void DataProtection::DoConsent(Action action, const UserData& userData, ConsentResponse consentCallback) {
    const bool isUpdate = action == Action::UpdateConsent;
    if (const char* objection = FindObjection(action, userData)) {
        Trace(isUpdate ? "UpdateConsent" : "GetConsent", objection);
        return Answer(consentCallback, ConsentStatus::fail);
    }
    const ConsentData record = PrepareConsentData(action, userData);
    // An update that says nothing new is answered with fail, sends no request and leaves the
    // stored record alone.
    if (isUpdate && !record.HasChangedSince(*GetStoredConsentData())) {
        Trace("DoConsent", "consentData has not changed");
        return Answer(consentCallback, ConsentStatus::fail);
    }
    const std::string url = Config::GetBackendURL();
    // With no backend the record is accepted as it was built, and the callback runs before this
    // returns.
    if (url.empty()) return OnBackendCallResponse(record, consentCallback);
    BackendCall::Start(url, record, std::move(consentCallback));
}

void DataProtection::OnBackendCallResponse(const std::optional<ConsentData>& record,
                                           const ConsentResponse& consentCallback) {
    // After a request, what is stored is the record the backend sent back, not the one posted. It
    // is stored before the callback runs, so that the callback already finds the new consent. A
    // failure leaves the earlier record in place.
    record ? UpdateStoredConsentData(record) : Trace("OnBackendCallResponse", "backend call failed");
    Answer(consentCallback, record ? ConsentStatus::success : ConsentStatus::fail);
}

std::optional<ConsentData> DataProtection::GetStoredConsentData() {
    std::optional<ConsentData> record;
    try {
        // No text and text that cannot be read both give no record, but only the second logs an
        // error.
        const std::string text = UserPrefs::getString(Config::storedPrefsKey, "");
        if (!text.empty()) record = ConsentData::FromJson(Json::parse(text));
    } catch (const Json::exception&) {
        Log::Error("Stored consent cannot be parsed !");
    }
    Trace("GetStoredConsentData", record ? record->ToString() : "ConsentData not found");
    return record;
}

void DataProtection::UpdateStoredConsentData(const std::optional<ConsentData>& record) {
    if (!record) return Log::Error("UpdateStoredConsentData failed! Consent data is null.");
    UserPrefs::setString(Config::storedPrefsKey, record->ToJson());
    UserPrefs::Save();
    Trace("UpdateStoredConsentData", record->ToString());
}

}  // namespace orb::GDPR
