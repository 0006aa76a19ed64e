/*
 * Builds the card shown at the end of a run: title, stars, times, notes and buttons.
 * BuildFinishDialog makes the card and its dialog first; the helpers then hang their pieces on the
 * card and store them in the dialog's fields. Texts such as the times start as placeholders. Times
 * and notes are placed from the card's top edge and buttons from its bottom edge, so the two
 * groups part when the card grows.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/dialog_finish.h"

namespace orb {

using namespace kit;

namespace {

void BuildTimes(DialogFinish& dialog, Node card) {
    const Node board = TimeBoard(card).At(Top, {0, -350});
    Label(board, "YOUR TIME", kTimeHeading).At({-kTimeColumn, kTimeHeadingHeight});
    // TimeReadout gives minutes and seconds first, hundredths second, so the fields must be tied
    // in that order.
    std::tie(dialog.leftTimeMinSec, dialog.leftTimeHundreds) = TimeReadout(board, {-kTimeColumn, -5}, kTime);
    dialog.rightTimeLabel = Label(board, "", kTimeHeading).At(Center);
    std::tie(dialog.rightTimeLabelPoint, dialog.rightTimeImagePoint) = NextPointMark(board);
    std::tie(dialog.rightTimeMinSec, dialog.rightTimeHundreds) =
        TimeReadout(board, {kTimeColumn, -5}, kTime.Colored(color::kGold));
    std::tie(dialog.rightTimeMinSecDif, dialog.rightTimeHundredsDif) =
        TimeReadout(board, {kTimeColumn, -86}, kTimeDifference);
}

/// At most one of these is shown, in the room by which the card then grows.
void BuildNotes(DialogFinish& dialog, Node card) {
    // Counted from the top edge: on a card 920 high it is 228 above the bottom, and it keeps its
    // distance from the times when the card grows.
    constexpr Vector2 kPlace{0, -692};
    dialog.parentFreePlayDescription =
        Label(card, "All five stars: this level is free to play.", kSentence).CenteredOn(Top, kPlace);

    const Node record = Row(card, space::kWide).CenteredOn(Top, kPlace);
    dialog.parentNewRecord = record;
    dialog.textNewRecord = Label(record, "NEW RECORD!", type::kTitle.Colored(color::kGold));
    const AmountView reward = Amount(record, icon::kLife, "");
    dialog.textQuantityRecordReward1 = reward.label;
    dialog.recordAnimationOrigin = reward.icon;
}

void BuildButtons(DialogFinish& dialog, Node card) {
    const Node ways = Row(card).At(Bottom, {0, 88});
    dialog.buttonReplay =
        SecondaryButton(ways, "Replay").WithIcon(icon::kRestart).Bind(dialog, &DialogFinish::OnButtonReplay);
    dialog.buttonMenu = MainButton(ways, "Menu").WithIcon(icon::kHome).Bind(dialog, &DialogFinish::OnButtonMenu);

    // These hang below the card: centred 80 under its edge and 112 high, they cover 24 to 136
    // beneath it.
    const Node shares = Row(card).CenteredOn(Bottom, {0, -80});
    const auto share = [&](const char* text, void (DialogFinish::*handler)()) {
        return TextButton(shares, text, tone::kTeal).WithIcon(icon::kShare).Size(380, 112).Bind(dialog, handler);
    };
    dialog.buttonShareFacebook = share("Facebook", &DialogFinish::OnButtonShareFacebook);
    dialog.buttonShareTwitter = share("Twitter", &DialogFinish::OnButtonShareTwitter);
    dialog.buttonShareOther = share("Share", &DialogFinish::OnButtonShareOther);
}

}  // namespace

// It sets its own height, so it is a plain card and no popup of the kit.
void BuildFinishDialog(UserInterface& ui, Node layer) {
    const auto card = Picture(layer, skin::Card(tone::kBlue)).Named("FinishDialog").Size(1280, 920).At({0, -50});
    auto& dialog = AsDialog<DialogFinish>(card);
    // AsDialog has just turned this off, so the line has to come after it.
    dialog.scaleWithAlpha = true;
    ui.dialogFinish = dialog;
    dialog.titleLabel = Ribbon(card, "Level").Width(1000).CenteredOn(Top, {0, -10}).label;

    const Node shelf = AsRow(Plate(card, tone::kPurple.base), 0, Padding::Symmetric(60, 20)).At(Top, {0, -132});
    dialog.titlePoints = StarRow(shelf, 150);
    dialog.celebration = Sparkles(card, {1100, 220}).CenteredOn(Top, {0, -225}).Object();
    BuildTimes(dialog, card);
    BuildNotes(dialog, card);
    BuildButtons(dialog, card);
}

}  // namespace orb
