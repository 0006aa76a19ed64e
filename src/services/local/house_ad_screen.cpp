/*
 * Runs one ad at a time on a card that is active just while the ad is open. `Open` resets the
 * state, `OnFrame` advances the countdown, and `Close` settles the reward and reports the end.
 */
#include "services/local/house_ad_screen.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orb {

bool HouseAdScreen::IsOpen() const {
    return Object().IsActive();
}

void HouseAdScreen::Open(bool withReward, AdListener reports) {
    listener = std::move(reports);
    isRewarded = withReward;
    secondsWatched = 0;
    face->ShowNext();
    // Sets the foot of the card before it becomes visible, so nothing from the previous ad shows.
    Refresh();
    Object().SetActive(true);
}

void HouseAdScreen::Click() {
    face->ShowNext();
    listener.clicked();
}

void HouseAdScreen::Close() {
    if (!IsOpen()) return;
    Object().SetActive(false);
    // The listener is taken out before it is called, so a callback that opens another ad does not
    // lose the new listener.
    const AdListener reports = std::exchange(listener, {});
    // Not sooner, or the game would celebrate the reward unseen behind the ad.
    if (HasEarnedReward()) reports.rewardEarned();
    reports.closed();
}

void HouseAdScreen::OnFrame() {
    secondsWatched += Time::UnscaledDelta();
    Refresh();
}

void HouseAdScreen::Refresh() {
    continueButton->SetActive(!isRewarded);
    countdown->SetActive(isRewarded && !HasEarnedReward());
    collectButton->SetActive(HasEarnedReward());
    countdownBar->fillAmount = Clamp01(secondsWatched / kRewardSeconds);
    // Rounds up: after 0.5 seconds 2.5 remain, which counts as 3.
    countdownLabel->text = fmt::format("Reward in {}", std::ceil(kRewardSeconds - secondsWatched));
}

}  // namespace orb
