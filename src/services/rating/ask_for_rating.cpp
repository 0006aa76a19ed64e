/*
 * Decides from three stored preferences whether to show the rating dialog, and records what came
 * of it. Rating and declining are flags that end the asking; the date of the last dialog merely
 * delays it.
 */
#include "services/rating/ask_for_rating.h"

#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "foundation/user_prefs.h"

namespace orb {
namespace {

constexpr int kDaysBetweenAsks = 2;
constexpr int kDaysInYear = 365;

void Remember(std::string_view answer) {
    UserPrefs::setBool(answer, true);
    UserPrefs::Save();
}

}  // namespace

bool AskForRating::CanAskForRating() {
    if (DontAskMeAgain() || DidRate()) return false;
    // A dialog shown on Monday at 10:00 allows the next one after 10:00 on Wednesday.
    return Time::Utc() > GetLastShown() + TimeSpan::FromDays(kDaysBetweenAsks);
}

void AskForRating::DidShowDialogNow() {
    UserPrefs::setDate(askForRatingKeyLastShown, Time::Utc());
}

void AskForRating::RateApp() {
    if (!Device::IsNetworkReachable()) return;
    // Stored before the store page opens, so the flag means that the player went to rate, not that
    // a rating was left.
    Remember(askForRatingKeyDidRate);
    Device::OpenUrl(getRateURL());
}

void AskForRating::SetDontAksMeAgain() {
    Remember(askForRatingKeyDontAksMeAgain);
}

DateTime AskForRating::GetLastShown() {
    // With no date stored, the last dialog counts as 365 days ago, well past the two-day gap.
    return DateTime::Parse(UserPrefs::getString(askForRatingKeyLastShown, ""))
        .value_or(Time::Utc() + TimeSpan::FromDays(-kDaysInYear));
}

bool AskForRating::DidShowBefore() {
    return UserPrefs::HasKey(askForRatingKeyLastShown);
}

bool AskForRating::DidRate() {
    return UserPrefs::getBool(askForRatingKeyDidRate, false);
}

bool AskForRating::DontAskMeAgain() {
    return UserPrefs::getBool(askForRatingKeyDontAksMeAgain, false);
}

std::string AskForRating::getRateURL() {
    return "market://details?id=com.valmoret.tumblewick";
}

}  // namespace orb
