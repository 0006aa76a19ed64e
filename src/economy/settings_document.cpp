/*
 * Turns a downloaded JSON document into a settings set, or refuses it whole. ReadDocument checks
 * the date and passes each member through Section to its converter; whatever goes wrong there
 * becomes a Refusal, which LoadJson catches and reports as false. The values are collected in a
 * separate object, so a refusal leaves the current set untouched. LoadJson does not compare dates;
 * that is the work of Overwrite.
 */
#include <nlohmann/json.hpp>

#include "economy/economy_variable_settings.h"
#include "economy/settings_keys.h"
#include "economy/stored_text.h"
#include "foundation/format_error.h"
#include "foundation/utils/text.h"
#include "foundation/utils/time_text.h"

namespace orb {
namespace {

using namespace settings_key;
using Json = nlohmann::json;

/// Why a document is refused, a reason to a line.
using Refusal = std::runtime_error;

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal(otherwise);
}

const Json& Member(const Json& element, const char* key) {
    Require(element.is_object(), "Could not cast to dict");
    // On a const object, operator[] with a missing key is undefined behaviour, so the key is
    // tested first. The result refers into `element`, which must outlive it.
    Require(element.contains(key), fmt::format("Could not find {} key", key));
    return element[key];
}

/// A number, or a text that holds one.
int ToInt(const Json& value) {
    // A value that is neither number nor text makes get throw the library's own exception, which
    // Section translates.
    return Utils::ParseInt(value.is_number() ? value.dump() : value.get<std::string>());
}

int ToCount(const Json& value) {
    const int count = ToInt(value);
    // Also keeps -1 out of the stored cooldowns, where it would read as a missing location.
    Require(count >= 0, "A reward or a cooldown is negative");
    return count;
}

const Json& ToList(const Json& value) {
    Require(!value.is_null(), "Data is null");
    Require(value.is_array(), "Could not cast to object list");
    return value;
}

LevelTimes ToLevelTimes(const Json& levels) {
    Require(levels.is_object(), fmt::format("Could not load {}", kLevelTimes));
    // Starts from the built-in table, so levels that the document leaves out keep their limits.
    LevelTimes table = EconomySettings::timesForLevel;
    for (const auto& [level, limits] : levels.items()) {
        // The row is emptied first, as a built-in level already has limits and five more would be
        // added to them.
        PointTimes& times = table[Utils::ParseInt(level)] = {};
        for (const Json& limit : ToList(limits)) {
            Require(limit.is_number(), "A limit is no number");
            times.push_back(stored::ParseFloat(limit.dump()));
        }
        Require(AreValidPointTimes(times), "Level " + level + " needs five positive, descending limits");
    }
    return table;
}

AdManager::AdLocations ToAdLocations(const Json& list) {
    AdManager::AdLocations table;
    for (const Json& element : ToList(list)) {
        const std::string text = Member(element, kName);
        const auto name = ParseAdLocationName(text);
        Require(name.has_value(), text + " is not a valid ad location name");
        // A place listed twice keeps its last entry. `lastDateShown` stays at the zero date, as
        // the document does not carry it; Overwrite retains the date of a place it already knows.
        table[*name] = {.enabled = Member(element, kEnabled).get<bool>(),
                        .cooldown = ToCount(Member(element, kCooldown)),
                        .appFocusDelay = ToInt(Member(element, kDelay)),
                        .type = static_cast<AdManager::InterstitialAdType>(ToInt(Member(element, kType)))};
    }
    return table;
}

std::vector<TimeSpan> ToCooldowns(const Json& list) {
    std::vector<TimeSpan> cooldowns;
    for (const Json& text : ToList(list)) {
        TimeSpan& span = cooldowns.emplace_back();
        // A wait of zero is accepted, a negative one is not.
        Require(Utils::DecodeTimeSpan(text.get<std::string>(), span) && span >= TimeSpan{},
                "Could not decode cooldown");
    }
    return cooldowns;
}

Notifications ToOffers(const Json& list) {
    Notifications offers;
    for (const Json& element : ToList(list)) {
        const std::string text = Member(element, kName);
        const auto name = ParseNotificationName(text);
        Require(name.has_value(), text + " is not a valid notification name");
        // Only the terms are filled in, and progress keeps its initial values. Assigning a new
        // offer also means that a repeated name starts over and the last entry counts.
        Notification& offer = offers[*name] = {.name = *name};
        offer.cooldowns = ToCooldowns(Member(element, kCooldowns));
        // Read without the check for negatives, because -1 means no limit.
        offer.dailyLimit = ToInt(Member(element, kDailyLimit));
        offer.reward = ToCount(Member(element, kReward));
    }
    return offers;
}

/// One of the document's members, as `convert` makes it.
template <class Convert>
auto Section(const Json& document, const char* key, bool log, Convert convert) {
    if (log) Log::Info("Decoding {}", key);
    Require(document.contains(key), fmt::format("Could not load {}", key));
    try {
        return convert(document[key]);
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, so without this handler
        // they would pass both the next one and LoadJson.
        throw Refusal(fmt::format("Could not parse {}\nCould not parse {}", error.what(), key));
    } catch (const std::runtime_error& error) {
        // Puts the inner reason first and the section after it, a line for each.
        throw Refusal(fmt::format("{}\nCould not parse {}", error.what(), key));
    }
}

void ReadDocument(const Json& document, bool log, EconomyVariableSettings& settings) {
    // Tested first because a discarded value is no object either and would be reported with the
    // wrong reason.
    Require(!document.is_discarded(), "Failed decoding json!");
    Require(document.is_object(), "json response is null!");
    // The type is checked before get, since the date is read outside Section and a type error
    // would not be caught in LoadJson.
    const bool hasDate = document.contains(kDate) && document[kDate].is_string();
    const auto date = DateTime::Parse(hasDate ? document[kDate].get<std::string>() : "");
    Require(date.has_value(), "Could not parse date");
    settings.date = *date;

    settings.levelTimes = Section(document, kLevelTimes, log, ToLevelTimes);
    settings.adLocations = Section(document, kAdLocations, log, ToAdLocations);
    if (log) Log::Info("Parsed {} ad locations settings", settings.adLocations.size());
    settings.notifications = Section(document, kNotifications, log, ToOffers);
    if (log) Log::Info("Parsed {} notifications settings", settings.notifications.size());
    settings.livesForRecord = Section(document, kLivesForRecord, log, ToCount);
}

}  // namespace

bool EconomyVariableSettings::LoadJson(std::string_view encodedJson, bool log) {
    try {
        // Carries the prefix over, as the move below replaces every member, including that one.
        EconomyVariableSettings read(prefix);
        // The last argument turns off exceptions for bad syntax; parse then returns a discarded
        // value, which ReadDocument refuses.
        ReadDocument(Json::parse(encodedJson, nullptr, false), log, read);
        *this = std::move(read);
        return true;
    } catch (const Refusal& refusal) {
        if (log) Log::Warning("{}", refusal.what());
        return false;
    }
}

std::optional<EconomyVariableSettings> EconomyVariableSettings::LoadFromJson(std::string keyPrefix,
                                                                             std::string_view encodedJson, bool log) {
    EconomyVariableSettings settings(std::move(keyPrefix));
    if (!settings.LoadJson(encodedJson, log)) return std::nullopt;
    return settings;
}

}  // namespace orb
