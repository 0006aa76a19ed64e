/*
 * Holds the rules of a single offer, its waits and daily limit, and its text form. `lastCompleted`
 * and `currentCooldown` together say when the offer is ready again; Complete and Dismiss set both,
 * and IsReady and GetRemainingSeconds compare them with UTC time. ForEachField fixes one field
 * order for Encode, Decode and ToString, so the three cannot drift apart.
 */
#include "economy/reward_offer.h"

#include <array>
#include <cmath>

#include "economy/counting.h"
#include "economy/stored_text.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "foundation/format_error.h"
#include "foundation/utils/text.h"
#include "foundation/utils/time_text.h"

namespace orb {
namespace {

// Indexed by the enum's value, so the order must match NotificationName. The texts are also part
// of the preference keys, and renaming one would cut an offer off from its stored progress.
constexpr std::array kNames{"None", "DailyReward", "Facebook", "Twitter", "RewardedAd"};
constexpr double kFirstDailyRewardMinutes = 15;
// The name, the waits, the limit and the reward, which ForEachField visits first.
constexpr size_t kMandatoryFields = 4;

/// Calls `visit` with the name and the value of each stored field, in their order.
template <class Offer, class Visit>
void ForEachField(Offer& offer, Visit visit) {
    // This order is the stored format. A new field belongs at the end, where older texts simply
    // lack it and the field keeps its value.
    visit("name", offer.name);
    visit("cooldowns", offer.cooldowns);
    visit("dailyLimit", offer.dailyLimit);
    visit("reward", offer.reward);
    visit("available", offer.available);
    visit("currentCooldown", offer.currentCooldown);
    visit("dailyCount", offer.dailyCount);
    visit("lastCompleted", offer.lastCompleted);
    visit("everAvailable", offer.everAvailable);
    visit("everCollected", offer.everCollected);
    visit("everClosedOnce", offer.everClosedOnce);
    visit("everClosedTwice", offer.everClosedTwice);
    visit("everCheated", offer.everCheated);
}

std::string FieldText(NotificationName name) {
    return ToString(name);
}
// Uses the entry separator inside the field, as the field separator would split the list when it
// is read back.
std::string FieldText(const std::vector<TimeSpan>& spans) {
    return Utils::EncodeTimeSpanList(spans, stored::kEntrySeparator);
}
std::string FieldText(int number) {
    return std::to_string(number);
}
std::string FieldText(bool flag) {
    return Utils::BoolText(flag);
}
std::string FieldText(DateTime date) {
    return date.ToString();
}

void ReadField(std::string_view text, NotificationName& name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // Accepts the name or its number: "Twitter" and "3" give the same offer. "None" passes
        // here, unlike in ParseNotificationName.
        if (text != kNames[i] && text != std::to_string(i)) continue;
        name = static_cast<NotificationName>(i);
        return;
    }
    throw FormatError("an offer", text);
}
void ReadField(std::string_view text, std::vector<TimeSpan>& spans) {
    if (!Utils::DecodeTimeSpanList(text, spans, stored::kEntrySeparator)) throw FormatError("a list of waits", text);
}
void ReadField(std::string_view text, int& number) {
    number = Utils::ParseInt(text);
}
void ReadField(std::string_view text, bool& flag) {
    flag = stored::ParseBool(text);
}
void ReadField(std::string_view text, DateTime& date) {
    date = stored::ParseDate(text);
}

bool FailDecoding(std::string_view problem) {
    Log::Warning("Notification->Decode : {}", problem);
    return false;
}

}  // namespace

const char* ToString(NotificationName name) {
    return kNames[static_cast<size_t>(name)];
}

std::optional<NotificationName> ParseNotificationName(std::string_view text) {
    // The search starts after "None", but the offset is counted from the beginning: "Facebook" is
    // found at 2, its enum value.
    const auto found = std::find(kNames.begin() + 1, kNames.end(), text);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<NotificationName>(found - kNames.begin());
}

bool Notification::IsReady() {
    // Must come before the limit is tested, or yesterday's full count would block the offer today.
    CheckForDailyLimitReset();
    if (dailyLimit > 0 && dailyCount >= dailyLimit) return false;
    // New terms may have fewer waits than the index reached: index 2 with two waits goes back to
    // 0.
    if (currentCooldown >= std::ssize(cooldowns)) currentCooldown = 0;
    return cooldowns.empty() || Time::Utc() >= lastCompleted + GetCooldown();
}

TimeSpan Notification::GetCooldown() const {
    if (name == NotificationName::DailyReward && !everCollected) return TimeSpan::FromMinutes(kFirstDailyRewardMinutes);
    if (cooldowns.empty()) return {};
    // Being const, this reads an index out of range as 0 and leaves the correction to IsReady.
    return cooldowns[currentCooldown >= 0 && currentCooldown < std::ssize(cooldowns) ? currentCooldown : 0];
}

int Notification::GetRemainingSeconds() const {
    if (cooldowns.empty()) return 0;
    // Rounding down makes half a second past the end -1 and not 0. The daily limit plays no part,
    // so a negative number does not prove that IsReady is true.
    const double seconds = std::floor((lastCompleted + GetCooldown() - Time::Utc()).TotalSeconds());
    // Converting a double beyond the range of int is undefined, hence the clamp.
    return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}

void Notification::Complete() {
    available = false;
    // Needs the old `lastCompleted`. After ten completions yesterday the count drops to 0 and then
    // becomes 1; with the new date set first, it would become 11.
    CheckForDailyLimitReset();
    dailyCount = CappedSum(dailyCount, 1);
    lastCompleted = Time::Utc();
    currentCooldown = 0;
}

void Notification::Dismiss() {
    available = false;
    currentCooldown = CappedSum(currentCooldown, 1);
    if (currentCooldown >= std::ssize(cooldowns)) currentCooldown = 0;
    lastCompleted = Time::Utc();
}

void Notification::CheckForDailyLimitReset() {
    // Compares calendar days, so 23:59 and 00:01 fall on different days. The zero date means that
    // no wait has begun.
    if (lastCompleted != DateTime{} && lastCompleted.Date() < Time::Utc().Date()) dailyCount = 0;
}

void Notification::Overwrite(const Notification& newNotification) {
    name = newNotification.name;
    cooldowns = newNotification.cooldowns;
    dailyLimit = newNotification.dailyLimit;
    reward = newNotification.reward;
}

std::string Notification::Encode() const {
    std::vector<std::string> fields;
    ForEachField(*this, [&](const char*, const auto& value) { fields.push_back(FieldText(value)); });
    return stored::Join(fields, stored::kFieldSeparator, std::identity{});
}

bool Notification::Decode(std::string_view encoded) {
    if (encoded.empty()) return FailDecoding("encoded is empty");
    const auto fields = Utils::Split(encoded, stored::kFieldSeparator);
    size_t index = 0;
    std::string_view reading;
    try {
        ForEachField(*this, [&](const char* field, auto& value) {
            reading = field;
            // The index moves only when a field is present, so it ends as the number of fields
            // read. Surplus fields are ignored.
            if (index < fields.size()) ReadField(fields[index++], value);
        });
    } catch (const FormatError&) {
        return FailDecoding(fmt::format("could not decode {}", reading));
    }
    // Three fields leave the index at 3 and fail; four are enough, and the progress keeps its
    // values.
    return index >= kMandatoryFields || FailDecoding(fmt::format("mandatory value not found at index {}", index));
}

std::string Notification::ToString() const {
    std::string text;
    ForEachField(*this, [&](const char* field, const auto& value) {
        text += fmt::format("{} = {}\n", field, FieldText(value));
    });
    return text;
}

}  // namespace orb
