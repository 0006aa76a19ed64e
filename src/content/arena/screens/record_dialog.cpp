/*
 * Builds the card for another try at a level's best time. It shows that time in gold and the
 * reward for beating it, and its fields are filled through the dialog component that the shell
 * keeps.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/entry_dialogs.h"

namespace orb {

using namespace kit;

void BuildRecordDialog(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "RecordDialog", "LEVEL", {.width = 1100, .frame = tone::kGold});
    auto& dialog = AsDialog<DialogPlayRecord>(card);
    ui.dialogPlayRecord = dialog;
    dialog.titleLabel = card.title;
    Closing(card.CloseButton(), ui);
    // The result is not kept, unlike the star row of the play dialog, so the dialog has no field
    // through which to change these stars.
    StarRow(card, 140);

    const Node board = Plate(card, tone::kNight.base).Size(860, 230);
    Icon(board, icon::kTrophy, 170).At(Left, {70, 0});
    Label(board, "YOUR BEST", kTimeHeading).At({100, 56});
    std::tie(dialog.currentTimeMinSec, dialog.currentTimeHundreds) =
        TimeReadout(board, {100, -32}, kTime.Colored(color::kGold));

    dialog.textQuantityRecordReward = RewardLine(card, "Beat it to win").label;
    MainButton(card, "Play").WithIcon(icon::kPlay).Bind(dialog, &DialogPlayRecord::OnButtonPlay);
    Label(card, "Record attempts cost no lives.", type::kNote.Sized(42));
}

}  // namespace orb
