/*
 * Builds the card from which a level is played, and hands its labels and buttons to the dialog
 * component, which the shell in turn keeps. A time readout yields a pair of labels, and std::tie
 * spreads them over two fields. Headings are not kept, as nothing here has to change them later.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/entry_dialogs.h"

namespace orb {

using namespace kit;

void BuildPlayDialog(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "PlayDialog", "LEVEL", {.width = 1280});
    auto& dialog = AsDialog<DialogPlayPoints>(card);
    ui.dialogPlayPoints = dialog;
    dialog.titleLabel = card.title;
    Closing(card.CloseButton(), ui);
    // The plate itself becomes the row, so its padding of 60 and 20 surrounds the stars.
    dialog.titlePoints = StarRow(AsRow(Plate(card, tone::kPurple.base), 0, Padding::Symmetric(60, 20)), 150);

    const Node board = TimeBoard(card);
    Label(board, "YOUR BEST", kTimeHeading).At({-kTimeColumn, kTimeHeadingHeight});
    std::tie(dialog.currentTimeMinSec, dialog.currentTimeHundreds) = TimeReadout(board, {-kTimeColumn, -5}, kTime);
    Label(board, "TIME FOR", kTimeHeading).At({240, kTimeHeadingHeight});
    dialog.nextTimeLabel = NextPointMark(board).first;
    std::tie(dialog.nextTimeMinSec, dialog.nextTimeHundreds) =
        TimeReadout(board, {kTimeColumn, -5}, kTime.Colored(color::kGold));
    // The difference shares the column of the target time and stands 81 units below it, from -5 to
    // -86.
    std::tie(dialog.nextTimeMinSecDif, dialog.nextTimeHundredsDif) =
        TimeReadout(board, {kTimeColumn, -86}, kTimeDifference);

    const Node buttons = Row(card);
    dialog.buttonPlayWildcard = TextButton(buttons, "Free play", tone::kPurple)
                                    .WithIcon(icon::kWildcard)
                                    .Size(500, 140)
                                    .Bind(dialog, &DialogPlayPoints::OnButtonPlayWildcard);
    dialog.buttonPlay = MainButton(buttons, "Play").WithIcon(icon::kLife).Bind(dialog, &DialogPlayPoints::OnButtonPlay);
}

}  // namespace orb
