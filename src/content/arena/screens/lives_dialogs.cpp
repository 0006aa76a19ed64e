/*
 * Builds the two warnings about lives, which share their style and their buttons but differ in
 * what they show above them and in what the Levels button does.
 */
#include "ui/dialogs/lives_dialogs.h"

#include "content/arena/screens/pieces.h"

namespace orb {

using namespace kit;

namespace {

constexpr PopupStyle kWarning{.width = 1100, .ribbon = tone::kRed};

/// Gives the button for winning lives by records.
template <class Dialog>
TextButtonView WaysToLives(const PopupView& card, Dialog& dialog) {
    // Dialog needs the methods OnReward and OnImprove. The Levels button is given back so that a
    // caller can bind more to it.
    Label(card, "Collect your daily gift, or beat\nyour record on a five-star level.", kSentence);
    MainButton(card, "Get lives").WithIcon(icon::kGift).Width(640).Bind(dialog, &Dialog::OnReward);
    return QuietButton(card, "Levels").Bind(dialog, &Dialog::OnImprove);
}

}  // namespace

void BuildNoLivesDialog(UserInterface& ui, Node layer) {
    const PopupView card = BareCard(layer, "NoLives", "Out of lives!", kWarning);
    ui.dialogNoLives = AsDialog<DialogNoLives>(card);
    Showcase(card, Sprite("icons/life_broken"), 320);
    WaysToLives(card, *ui.dialogNoLives);
}

void BuildLowLivesDialog(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "LowLives", "Low on lives", kWarning);
    auto& dialog = AsDialog<DialogLowLives>(card);
    ui.dialogLowLives = dialog;
    dialog.livesQuantity = Amount(card, icon::kLife, "", type::kHeadline.Sized(170).Colored(kWhite)).label;
    dialog.livesTitle = Label(card, "", type::kTitle.Colored(color::kBad));
    // Here the Levels button is also bound to closing the top dialog; the card for no lives leaves
    // that out.
    WaysToLives(card, dialog).Bind(ui, [&ui] { ui.CloseModalDialog(true); });
}

}  // namespace orb
