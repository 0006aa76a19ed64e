/*
 * Builds the card that offers a free play card to a player who has run out of lives. Both answers
 * are bound to the dialog itself, so a refusal passes through its CloseDialog and not through the
 * shared Closing helper.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/lives_dialogs.h"

namespace orb {

using namespace kit;

void BuildWildcardOffer(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "WildcardOffer", "Out of lives!", {.width = 1100, .frame = tone::kPurple});
    auto& dialog = AsDialog<DialogNoLivesWildcard>(card);
    ui.dialogNoLivesWildcard = dialog;
    Showcase(card, icon::kWildcard, 320);
    Label(card, "With a free play card you can roll\non this level as long as you like.", kSentence);
    MainButton(card, "Use a card")
        .WithIcon(icon::kWildcard)
        .Width(640)
        .Bind(dialog, &DialogNoLivesWildcard::OnButtonAccept);
    QuietButton(card, "No thanks").Bind(dialog, &DialogNoLivesWildcard::CloseDialog).WithSound();
}

}  // namespace orb
