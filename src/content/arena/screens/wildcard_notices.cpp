/*
 * Builds three purple cards about free play: a question whether to spend a card, and two plain
 * notices. The question needs a dialog type of its own for its answer, while the notices make do
 * with GenericDialog.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/entry_dialogs.h"

namespace orb {

using namespace kit;

void BuildWildcardNotices(UserInterface& ui, Node layer) {
    const PopupStyle style{.width = 1100, .frame = tone::kPurple};

    const PopupView card = ShadedCard(layer, "WildcardQuestion", "Free play", style);
    auto& question = AsDialog<DialogPlayWildcardActivate>(card);
    ui.dialogPlayWildcardActivate = question;
    Showcase(card, icon::kWildcard, 320);
    Label(card, "Spend a card on this level?\nFalls and restarts will cost no lives.", kSentence);
    // Yes goes to the dialog's own method, whereas the refusal below is handed to Closing together
    // with the shell.
    MainButton(card, "Yes").Bind(question, &DialogPlayWildcardActivate::OnButtonYes);
    Closing(QuietButton(card, "No thanks"), ui);

    const PopupView none = ShadedCard(layer, "NoWildcards", "No cards left", style);
    ui.dialogNoWildcards = AsDialog<GenericDialog>(none);
    Notice(ui, none, icon::kWildcard, "Every arena that you unlock\nbrings a new free play card.");

    const PopupView already = ShadedCard(layer, "AlreadyWildcard", "Already free!", style);
    ui.dialogGameAlreadyWildcard = AsDialog<GenericDialog>(already);
    Notice(ui, already, icon::kWildcard, "This game costs you no lives.\nKeep your cards for later.");
}

}  // namespace orb
