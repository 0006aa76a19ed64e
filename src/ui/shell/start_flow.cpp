/*
 * Carries the shell from the end of loading to a menu the player can use. With consent at hand it
 * goes straight to LoadWithConsent; otherwise a dialog asks, the answer arrives in a callback, and
 * any status but a failure leads to the same place. There the economy services are started first,
 * because the choice of dialogs rests on what Economy reports.
 */
#include "economy/economy.h"
#include "services/consent/wick_gdpr.h"
#include "services/remote/remote_variables.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/consent_dialogs.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/dialogs/lives_dialogs.h"
#include "ui/dialogs/menu_prompts.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/user_interface.h"

namespace orb {
namespace {

constexpr float kConsentDelay = 0.5f;
constexpr float kWaitingAlpha = 0.3f;
constexpr float kWaitingFadeOut = 0.2f;

}  // namespace

void UserInterface::DoAfterLoadingFinished() {
    if (!WickGDPR::haveConsent()) {
        Sequence(this).AppendInterval(kConsentDelay).SetUnscaled().OnComplete([this] { ShowConsentWindow(); });
        return;
    }
    SetTouchActive(true);
    LoadWithConsent();
    WickGDPR::UpdateConsent();
}

void UserInterface::ShowConsentWindow() {
    SetTouchActive(true);
    OpenModalDialog(*dialogConsent, false);
}

void UserInterface::OnButtonConsent() {
    SetTouchActive(false);
    ShowLoading(0, kWaitingAlpha);
    // The shell may be gone by the time the answer comes, so the callback holds a Ref and tests it
    // before use.
    WickGDPR::GetConsent([shell = Ref(this)](GDPR::ConsentStatus status) {
        if (shell) shell->OnConsentResponse(status);
    });
}

void UserInterface::OnConsentResponse(GDPR::ConsentStatus status) {
    HideLoading(kWaitingFadeOut);
    SetTouchActive(true);
    // A failure leaves the consent dialog open and the services unstarted.
    if (status == GDPR::ConsentStatus::fail) return OpenModalDialog(*dialogConsentError, false);
    CloseModalDialog(false);
    LoadWithConsent();
}

void UserInterface::LoadWithConsent() {
    Economy::InitServices();
    // Bonus points take the place of the normal start: new settings, the level highlight and the
    // welcome dialog are left out here.
    if (Economy::totalBonusPoints() > 0) {
        OpenModalDialog(*dialogDataUpdated, false);
    } else {
        if (Economy::gameDataUpdated()) Economy::ApplyNewSettings();
        scrollLevels->StartHighlightNextLevel();
        OpenWelcomeDialog();
    }
    OfferOwedWildcards();
    Economy::RefreshActiveNotifications();
    buttonNotifications->RefreshBadge();
}

void UserInterface::OpenWelcomeDialog() {
    if (!DialogHelp::WasViewed()) return OpenModalDialog(*dialogHelp, false);
    // Reaching the threshold is enough: at a threshold of 10, level 10 passes and level 9 does
    // not.
    const bool isFarEnough = Economy::GetHighestFinishedLevel(false) >= RemoteVariables::crossPromoThresholdLevel;
    if (isFarEnough && DialogCrossPromo::WillShow()) OpenModalDialog(*dialogCrossPromo, false);
}

void UserInterface::OfferOwedWildcards() {
    if (Economy::GetWildcardsForArenaUnlock() > 0) OpenModalDialog(*dialogWildcardAwarded, false);
}

}  // namespace orb
