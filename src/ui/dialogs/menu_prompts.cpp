/*
 * Backs the prompts shown in the menu. The cross promotion keeps its own schedule in the user
 * preferences: OnOpen records each showing, TakeAction records the visit, and WillShow decides
 * from both. The other two do their bookkeeping on opening, so it happens whichever way the player
 * closes them.
 */
#include "ui/dialogs/menu_prompts.h"

#include "economy/economy.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/user_prefs.h"
#include "services/rating/ask_for_rating.h"
#include "services/remote/remote_variables.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr std::string_view kShownBeforeKey = "CrossPromoShownCountBeforeAction";
constexpr std::string_view kShownAfterKey = "CrossPromoShownCountAfterAction";
constexpr std::string_view kLastShownKey = "CrossPromoLastShown";
constexpr std::string_view kActionTakenKey = "CrossPromoActionTaken";

constexpr int kDailyShowings = 4;
constexpr int kLongGapDays = 3;
constexpr int kDaysInYear = 365;
constexpr float kGoButtonPadding = 130;

}  // namespace

int DialogCrossPromo::GetShownCountBeforeAction() {
    return UserPrefs::getInt(kShownBeforeKey, 0);
}

int DialogCrossPromo::GetShownCountAfterAction() {
    return UserPrefs::getInt(kShownAfterKey, 0);
}

// The fallback lies further back than either gap in WillShow, so a first showing is due at once.
DateTime DialogCrossPromo::GetLastShown() {
    const auto stored = DateTime::Parse(UserPrefs::getString(kLastShownKey, ""));
    return stored.value_or(Time::Utc() - TimeSpan::FromDays(kDaysInYear));
}

bool DialogCrossPromo::WasActionTaken() {
    return UserPrefs::getBool(kActionTakenKey, false);
}

void DialogCrossPromo::TakeAction() {
    UserPrefs::setBool(kActionTakenKey, true);
    // Saved before the link opens, because that can put the game in the background.
    Economy::Save();
    Device::OpenUrl(RemoteVariables::crossPromoURL_android);
}

// Before a visit, counts 0 to 3 wait one day and counts from 4 on wait three. After a visit the
// count starts at 0 under its own key: one more showing follows after three days, and then none.
bool DialogCrossPromo::WillShow() {
    if (WasActionTaken() && GetShownCountAfterAction() > 0) return false;
    const bool daily = !WasActionTaken() && GetShownCountBeforeAction() < kDailyShowings;
    return Time::Utc() > GetLastShown() + TimeSpan::FromDays(daily ? 1 : kLongGapDays);
}

void DialogCrossPromo::OnOpen() {
    buttonGo->interactable = true;
    buttonGoLabel->text = RemoteVariables::crossPromoButtonLabel;
    // The width follows the downloaded label, so the text has to be set first.
    buttonGo->Transform().SetSize(kHorizontal, buttonGoLabel->PreferredWidth() + kGoButtonPadding);

    UserPrefs::setDate(kLastShownKey, Time::Utc());
    // The key depends on whether the store was visited, which gives the showings after a visit
    // their own count.
    const std::string_view countKey = WasActionTaken() ? kShownAfterKey : kShownBeforeKey;
    UserPrefs::setInt(countKey, UserPrefs::getInt(countKey, 0) + 1);
}

void DialogCrossPromo::OnClose() {
    buttonGo->interactable = false;
}

void DialogCrossPromo::OnButtonGo() {
    Shell().CloseModalDialog(true);
    TakeAction();
}

void DialogDataUpdated::OnOpen() {
    // Read before ApplyNewSettings, so that the text tells of the points about to be applied. The
    // counters and the level list are brought up to date after that.
    const int bonus = Economy::totalBonusPoints();
    textQuantity->text = std::to_string(bonus);
    infoLine2->text = bonus == 1 ? "bonus point." : "bonus points.";
    Economy::ApplyNewSettings();
    Shell().SyncDisplaysOnce();
    Shell().scrollLevels->UpdateAspect();
}

void DialogDataUpdated::OnButtonOk() {
    Shell().CloseModalDialog(true);
}

void DialogRateOurApp::OnOpen() {
    // The showing itself is recorded, so closing without a choice also counts for the rating
    // service.
    AskForRating::DidShowDialogNow();
}

void DialogRateOurApp::OnRateButtonClick() {
    Shell().CloseModalDialog(true);
    AskForRating::RateApp();
}

void DialogRateOurApp::OnDontAskMeAgain() {
    Shell().CloseModalDialog(true);
    AskForRating::SetDontAksMeAgain();
}

}  // namespace orb
