/*
 * Builds the rating popup as three windows in one card: the question, the feedback form and the
 * thanks. Each builder fills its window, binds the buttons to PopupRating and returns the window,
 * which the popup keeps so that it can tell them apart. The question and the form each have a row
 * of stars from StarRow, but only the question's can be tapped.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "meta/popups/popup_rating.h"

namespace orb {
namespace {

using namespace kit;

constexpr int kStarCount = 5;

Node Window(Node card, std::string name) {
    return Column(card).Named(std::move(name)).Width(772);
}

/// `dress` is given each star and its number.
PopupRating::Stars StarRow(Node window, float size, const std::function<void(Node, int)>& dress) {
    const Node row = Row(window, space::kTight);
    PopupRating::Stars stars;
    // Numbers start at 1 while the list starts at 0, so the star with number 3 is stars[2].
    for (int number = 1; number <= kStarCount; ++number) {
        const Node star = Icon(row, icon::kStarEmpty, size);
        // The lit star is a child of the empty one and has its size, so it hides it while active
        // and uncovers it when switched off.
        const Node lit = Icon(star, icon::kStar, size);
        SpringIn(lit);
        stars.emplace_back(star.Add<PartUpgrade>())->active = lit;
        // An empty function tests as false, so passing nullptr gives a row that only displays.
        if (dress) dress(star, number);
    }
    return stars;
}

Node BuildQuestion(Node card, PopupRating& popup) {
    const Node window = Window(card, "Question");
    Showcase(window, Sprite("pictures/happy_star"), 420);
    Label(window, "How do you like Orbfall?\nTap a star to rate it.", type::kBody);
    popup.starButtons = StarRow(window, 140, [&popup](Node star, int number) {
        // The number is captured by value, since the parameter is gone once this call returns,
        // long before a tap.
        const auto rate = [&popup, number] { popup.OnClickRate(number); };
        Tappable(star).Named("Star" + std::to_string(number)).Bind(popup, rate).WithSound();
    });
    return window;
}

Node BuildFeedback(Node card, PopupRating& popup) {
    const Node window = Window(card, "Feedback");
    popup.starsResultRate = StarRow(window, 120, nullptr);
    Label(window, "What could we do better?", type::kBody);
    TextBox(window, "FeedbackText", "Tell us here")->characterLimit = 200;
    MainButton(window, "Submit").Bind(popup, &PopupRating::OnClickSubmitButton).WithSound();
    QuietButton(window, "Rate in the store").Width(500).Bind(popup, &PopupRating::ShowStore).WithSound();
    return window;
}

Node BuildThanks(Node card, PopupRating& popup) {
    const Node window = Window(card, "Thanks");
    Showcase(window, icon::kLife, 360);
    Label(window, "Thank you for your feedback!", type::kBody);
    MainButton(window, "Continue").Bind(popup, &PopupRating::OnClickBackButton).WithSound();
    return window;
}

}  // namespace

void BuildRating(const ScreenContext& context) {
    const auto card = Popup(context.popups, "Rating", "Having fun?");
    auto& popup = card.Add<PopupRating>();
    MakeScreen(card);
    context.ui.popupRating = popup;

    card.CloseButton().Bind(popup, &PopupRating::OnClickBackButton).WithSound();
    popup.rating = BuildQuestion(card, popup);
    popup.feedback = BuildFeedback(card, popup);
    popup.replyFeedback = BuildThanks(card, popup);
}

}  // namespace orb
