#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "services/consent/consent_data.h"

namespace orb::GDPR {

enum class ConsentStatus { success, fail };
/// Called exactly once, perhaps before the request returns. It may be empty.
using ConsentResponse = std::function<void(ConsentStatus)>;
using UserData = std::map<IdType, std::string>;

struct Config {
    static constexpr std::string_view storedPrefsKey = "GDPR";
    /// Where consents are logged; empty when no `consentHost` is set.
    static std::string GetBackendURL();
};

struct Logger {
    static inline bool enableLogging = false;
    static void Log(std::string_view type, std::string_view method, std::string_view message);
};

/// Logs the player's consent with the consent service, and keeps the record that the service sends back. Where there
/// is no service it sends nothing and keeps its own.
class DataProtection {
public:
    /// Only the first call counts. Throws for an unknown app, and for more keys than a record has room for.
    static void Init(App application, const std::vector<IdType>& userDataKeys);
    static bool haveConsent() { return isInitialized && GetStoredConsentData(); }
    static std::string deviceId();

    /// Fails when there is a consent already.
    static void GetConsent(const UserData& userData, ConsentResponse consentCallback);
    /// Sends it again if something in it has changed, and fails otherwise.
    static void UpdateConsent(const UserData& userData, ConsentResponse consentCallback);

    /// Nothing when it is absent or damaged.
    static std::optional<ConsentData> GetStoredConsentData();
    static void UpdateStoredConsentData(const std::optional<ConsentData>& record);

private:
    class BackendCall;

    /// Null when the action may go ahead.
    static const char* FindObjection(Action action, const UserData& userData);
    static ConsentData PrepareConsentData(Action action, const UserData& userData);
    static void DoConsent(Action action, const UserData& userData, ConsentResponse consentCallback);
    static void OnBackendCallResponse(const std::optional<ConsentData>& record, const ConsentResponse& consentCallback);

    static inline bool isInitialized = false;
    static inline App application{};
    static inline std::vector<IdType> userDataKeys;
};

}  // namespace orb::GDPR
