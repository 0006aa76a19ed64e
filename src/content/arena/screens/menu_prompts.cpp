/*
 * Builds two prompts, one for another game and one that asks for a rating. Both have a Later
 * button that is bound here just to closing the top dialog. The other buttons call the dialog's
 * own handlers.
 */
#include "ui/dialogs/menu_prompts.h"

#include "content/arena/screens/pieces.h"

namespace orb {

using namespace kit;

namespace {

void BuildCrossPromo(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "CrossPromo", "More to roll", {.width = 1200, .frame = tone::kTeal});
    auto& dialog = AsDialog<DialogCrossPromo>(card);
    ui.dialogCrossPromo = dialog;
    Showcase(card, icon::kTrail, 380);
    Label(card, "Orbfall Dash", type::kHeadline);
    Label(card, "Enjoying the ride? Try our other game.", kSentence);
    const TextButtonView go = MainButton(card, "Go").Bind(dialog, &DialogCrossPromo::OnButtonGo);
    // Button and label are stored apart, so that the dialog can change the text without searching
    // for it.
    dialog.buttonGo = go;
    dialog.buttonGoLabel = go.label;
    Closing(QuietButton(card, "Later"), ui);
}

void BuildRating(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "RatingDialog", "Having fun?");
    auto& dialog = AsDialog<DialogRateOurApp>(card);
    ui.dialogRateOurApp = dialog;
    Showcase(card, Sprite("pictures/happy_star"), 340);
    Label(card, "A rating helps other players\nto find Orbfall.", kSentence);
    MainButton(card, "Rate it").WithIcon(icon::kStar).Bind(dialog, &DialogRateOurApp::OnRateButtonClick);
    const Node others = Row(card);
    Closing(QuietButton(others, "Later"), ui);
    // Not wrapped in Closing, so it is up to the handler whether the card goes away.
    QuietButton(others, "Don't ask again").Width(480).Bind(dialog, &DialogRateOurApp::OnDontAskMeAgain);
}

}  // namespace

void BuildMenuPrompts(UserInterface& ui, Node layer) {
    BuildCrossPromo(ui, layer);
    BuildRating(ui, layer);
}

}  // namespace orb
