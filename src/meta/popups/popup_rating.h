/*
 * Declares the rating popup: it holds three windows and two rows of stars, `Show` opens it, and
 * the click handlers move it from window to window.
 */
#pragma once

#include <vector>

#include "meta/popups/part_upgrade.h"
#include "sdk/tracker/features.h"

namespace orb {

enum class TypeWindownInPopupRate { Rating, Feedback, ReplyFeedback };

/// Asks for stars after certain levels. Four or more lead to the store's review, fewer to a word of feedback.
class PopupRating final : public Component {
public:
    using Stars = std::vector<Ref<PartUpgrade>>;

    Ref<SceneObject> rating;
    Ref<SceneObject> feedback;
    Ref<SceneObject> replyFeedback;
    Stars starButtons;
    // Set together with `starButtons` in `ShowStar`, so both rows show the same count.
    Stars starsResultRate;
    Feature_RATING::POSITION positionShow{};
    // Called by `Close` after the popup is hidden; may be left empty.
    Action OnClose;

    static bool CanShowPopupRating();

    void Show(Feature_RATING::POSITION index);
    void Close();

    void OnClickRate(int numberStar);
    void OnClickSubmitButton();
    void OnClickBackButton() { Close(); }
    void ShowStore();
    void InAppReview() { review = StartRoutine(Review()); }

private:
    static void SetUpStateStar(const Stars& targetStars, int numberStarActive);

    void ShowStar(int numberStar) const;
    void ShowWindown(TypeWindownInPopupRate type) const;
    void ShowFeedback() const;
    void ShowReplyFeedback() const { ShowWindown(TypeWindownInPopupRate::ReplyFeedback); }
    Routine Review();

    // Lets `OnClickRate` ignore taps while a review is under way.
    RoutineHandle review;
};

}  // namespace orb
