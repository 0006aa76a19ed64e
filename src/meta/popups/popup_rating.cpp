/*
 * Runs the rating popup as one of three windows at a time. A tap on a star either starts the
 * store's review flow or, below four stars, opens the feedback window, and both paths lead to the
 * reply window. The saved `rate` flag is set once a review is launched or the store page opened,
 * and from then on `CanShowPopupRating` answers no.
 */
#include "meta/popups/popup_rating.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "meta/game_manager.h"
#include "services/rating/review_manager.h"
#include "services/remote/remote_config_control.h"

namespace orb {
namespace {

constexpr int kFewestStarsForReview = 4;
constexpr int kCountDownAfterFeedback = 4;
constexpr double kWaitAfterReview = 2;

}  // namespace

// With `minLevelShowRate` 5 and `showRateGap` 3, a `level_game` of 6 gives 0 and 9 gives 3, so
// both pass, while 7 gives 1 and fails. A gap of 0 leaves just the first match, and is tested
// first to avoid dividing by zero.
bool PopupRating::CanShowPopupRating() {
    const int sinceFirst = PlayerData().level_game - RemoteConfigControl::minLevelShowRate - 1;
    const int gap = RemoteConfigControl::showRateGap;
    return !PlayerData().rate && (sinceFirst == 0 || (gap != 0 && sinceFirst % gap == 0));
}

void PopupRating::Show(Feature_RATING::POSITION index) {
    positionShow = index;
    Object().SetActive(true);
    ShowStar(0);
    ShowWindown(TypeWindownInPopupRate::Rating);
}

void PopupRating::Close() {
    Object().SetActive(false);
    if (OnClose) OnClose();
}

void PopupRating::OnClickRate(int numberStar) {
    // `Review` waits two seconds after a launch, and another tap in that time would start a second
    // flow.
    if (review.IsRunning()) return;
    ShowStar(numberStar);
    if (numberStar < kFewestStarsForReview) return ShowFeedback();
    InAppReview();
}

void PopupRating::OnClickSubmitButton() {
    PlayerData().maxTimeCountDownEachReset = kCountDownAfterFeedback;
    ShowReplyFeedback();
}

void PopupRating::ShowStore() {
    ReviewManager::OpenStorePage();
    PlayerData().rate = true;
    ShowReplyFeedback();
}

void PopupRating::SetUpStateStar(const Stars& targetStars, int numberStarActive) {
    ShowMarkers(targetStars, std::ssize(targetStars), numberStarActive);
}

void PopupRating::ShowStar(int numberStar) const {
    SetUpStateStar(starButtons, numberStar);
    SetUpStateStar(starsResultRate, numberStar);
}

void PopupRating::ShowWindown(TypeWindownInPopupRate type) const {
    rating->SetActive(type == TypeWindownInPopupRate::Rating);
    feedback->SetActive(type == TypeWindownInPopupRate::Feedback);
    replyFeedback->SetActive(type == TypeWindownInPopupRate::ReplyFeedback);
}

void PopupRating::ShowFeedback() const {
    PlayerData().countdownTimeShowRate = PlayerData().maxTimeCountDownEachReset;
    ShowWindown(TypeWindownInPopupRate::Feedback);
}

// Either failure leaves `rate` as it was, so the popup can come up again later, yet the player
// still gets the reply window.
Routine PopupRating::Review() {
    if (!ReviewManager::RequestReviewFlow()) {
        Log::Info("In app review fail 0");
    } else if (!ReviewManager::LaunchReviewFlow()) {
        Log::Info("In app review fail 1");
    } else {
        // Before the wait, which closing the popup cuts short.
        PlayerData().rate = true;
        co_await Seconds{kWaitAfterReview};
        Log::Info("In app review susscess!");
    }
    ShowReplyFeedback();
}

}  // namespace orb
