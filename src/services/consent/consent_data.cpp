/*
 * Converts a consent record to and from JSON, prints it for the log and compares it with a stored
 * one. `ForEachMember` holds the one list of member names, and writing, reading and printing all
 * walk it, so they agree on names and order. `HasChangedSince` compares a shorter list of its own,
 * which a new member does not join by itself.
 */
#include "services/consent/consent_data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace orb::GDPR {
namespace {

/// Calls `visit` with the name and the value of each member of the JSON form, in its order.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
    // Each name is the JSON key as well as the printed label. After a rename, a record stored
    // earlier would no longer supply that member, which would then keep its default.
    visit("App", record.app);
    visit("Platform", record.platform);
    visit("Action", record.action);
    visit("DeviceId", record.deviceId);
    visit("AdvertisingId", record.advertisingId);
    visit("AdvertisingIdTracking", record.advertisingIdTracking);
    visit("CustomData", record.customData);
    for (size_t i = 0; i < record.ids.size(); ++i) {
        // The names count from 1 and the array from 0: `ids[0]` becomes Id1 and Id1Type, and
        // `ids[4]` becomes Id5 and Id5Type.
        visit(fmt::format("Id{}", i + 1), record.ids[i].value);
        visit(fmt::format("Id{}Type", i + 1), record.ids[i].type);
    }
}

/// `names` go from the number 0 up. Any other number stands for itself.
template <class Enum>
std::string NameAmong(Enum value, std::initializer_list<const char*> names) {
    // With the three platform names, 2 gives "Android", and 7, which is past the list, gives "7".
    const int number = static_cast<int>(value);
    return number >= 0 && number < std::ssize(names) ? names.begin()[number] : std::to_string(number);
}

std::string Describe(const std::string& text) {
    return text;
}
// The enumerators start at 1, so "0" fills the place of a member that was never set.
std::string Describe(App app) {
    return NameAmong(app, {"0", "TumblewickClassic", "TumblewickNova"});
}
std::string Describe(Platform platform) {
    return NameAmong(platform, {"0", "iOS", "Android"});
}
std::string Describe(Action action) {
    return NameAmong(action, {"0", "InitialConsent", "UpdateConsent"});
}
std::string Describe(AdvertisingIdTracking tracking) {
    return NameAmong(tracking, {"Undefined", "Enabled", "Disabled"});
}
std::string Describe(IdType type) {
    return NameAmong(type, {"Undefined", "PlatformPlayerId", "UserGuid", "InstallId"});
}

}  // namespace

bool ConsentData::HasChangedSince(const ConsentData& stored) const {
    // The types must agree even when the present value is empty. A stored "a" against a present
    // "b" is a change, and so is a stored empty value against a present "b".
    const auto isSame = [](const Id& now, const Id& before) {
        return now.type == before.type && (now.value.empty() || now.value == before.value);
    };
    // The action is left out on purpose of the comparison's result: a first update would otherwise
    // differ from the stored initial consent by its action alone. App, platform and custom data do
    // not count either.
    return deviceId != stored.deviceId || advertisingId != stored.advertisingId ||
           advertisingIdTracking != stored.advertisingIdTracking || !std::ranges::equal(ids, stored.ids, isSame);
}

std::string ConsentData::ToJson() const {
    // `ordered_json` keeps the order of insertion, where plain `json` would sort the keys.
    nlohmann::ordered_json json;
    ForEachMember(*this, [&](const std::string& name, const auto& value) { json[name] = value; });
    return json.dump();
}

ConsentData ConsentData::FromJson(const nlohmann::json& json) {
    // Asking for the object map is what throws for a non-object. `contains` on the JSON value
    // itself would just return false for each name, and a default record would result.
    const auto& members = json.get_ref<const nlohmann::json::object_t&>();
    ConsentData record;
    ForEachMember(record, [&](const std::string& name, auto& value) {
        if (members.contains(name) && !members.at(name).is_null()) members.at(name).get_to(value);
    });
    return record;
}

std::string ConsentData::ToString() const {
    std::string text = "ConsentData: ";
    ForEachMember(*this, [&](const std::string& name, const auto& value) {
        text += fmt::format("\n\t{}: {}", name, Describe(value));
    });
    return text;
}

}  // namespace orb::GDPR
