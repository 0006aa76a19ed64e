#pragma once

#include <utility>
#include <vector>

#include "content/arena/screens/builders.h"
#include "content/kit/kit.h"
#include "ui/user_interface.h"

/// What the arena's dialogs and displays are put together from, beyond the kit.
namespace orb::kit {

inline constexpr Type kSentence = type::kBody.Sized(54);

/// How far a card stands below the middle of the screen, so that a tall one leaves the counters of the top bar in view.
inline constexpr float kCardLowered = 60;

/// A popup that darkens what is around it, but lets a tap there through to the shell's closer.
PopupView ShadedCard(Node layer, std::string name, std::string title, PopupStyle style = {.width = 1100});
/// The same over a run that the shell darkens.
PopupView BareCard(Node layer, std::string name, std::string title, PopupStyle style = {.width = 1100});

/// Makes a piece a display of the shell, which fades without changing its size.
template <class T>
T& AsDisplay(Node node) {
    node.Add<CanvasGroup>();
    T& display = node.Add<T>();
    display.scaleWithAlpha = false;
    return display;
}

/// The same for what starts out hidden.
template <class T>
T& AsDialog(Node node) {
    T& dialog = AsDisplay<T>(node);
    node.Object().Require<CanvasGroup>().alpha = 0;
    return dialog;
}

/// Makes a button close the top dialog.
template <class View>
View Closing(View button, UserInterface& ui) {
    return button.Bind(ui, [&ui] { ui.CloseModalDialog(true); }).WithSound();
}

/// A picture, a sentence and an OK button. Gives the sentence.
Part<Text> Notice(UserInterface& ui, const PopupView& card, const Sprite& picture, std::string sentence);

std::vector<Ref<Image>> StarRow(Node parent, float size);

/// The two texts of a time, kept side by side around a point of their parent.
std::pair<Ref<Text>, Ref<Text>> TimeReadout(Node parent, Vector2 position, const Type& type);

/// The dark board on which a dialog shows its times, in two columns this far from its middle.
inline constexpr float kTimeColumn = 290;
inline constexpr float kTimeHeadingHeight = 80;
inline constexpr Type kTimeHeading = type::kLabel;
inline constexpr Type kTime = type::kNumber.Sized(92);
inline constexpr Type kTimeDifference = type::kNumber.Sized(46).Colored(color::kBad);
Part<Image> TimeBoard(Node parent);
/// A number and a star after the heading "TIME FOR" of the board's right column.
std::pair<Ref<Text>, Ref<Image>> NextPointMark(Node board);

/// "Beat it to win +5 lives" and the like. Gives the amount.
AmountView RewardLine(Node parent, std::string sentence);

}  // namespace orb::kit
