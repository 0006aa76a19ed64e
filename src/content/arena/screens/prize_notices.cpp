/*
 * Builds the golden notices that tell the player of a prize. Two of them differ in texts, picture
 * and dialog type alone, and come from one template; the one for five stars is built by hand,
 * since it has a reward line and a shifted card. The shell's fields receive the dialogs, whose
 * number labels are still empty at this point.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/dialog_finish.h"
#include "ui/dialogs/lives_dialogs.h"
#include "ui/dialogs/menu_prompts.h"

namespace orb {

using namespace kit;

namespace {

constexpr PopupStyle kPrize{.width = 1100, .frame = tone::kGold};

/// "You get 2 free play cards.", whose dialog fills in the number and its noun.
template <class Dialog>
Dialog& BuildGift(Node layer, std::string name, std::string title, const Sprite& picture, std::string lead) {
    const PopupView card = ShadedCard(layer, std::move(name), std::move(title), kPrize);
    // The template asks of a dialog type the fields textQuantity and infoLine2 and the method
    // OnButtonOk; a type without them does not compile.
    auto& dialog = AsDialog<Dialog>(card);
    Showcase(card, picture, 340);
    Label(card, std::move(lead), kSentence);
    const Node gift = Row(card);
    // Made before the noun, so that the number comes first in the row.
    dialog.textQuantity = Label(gift, "", type::kHeadline);
    dialog.infoLine2 = Label(gift, "", type::kTitle);
    MainButton(card, "OK").Bind(dialog, &Dialog::OnButtonOk);
    Confetti(card.Object());
    return dialog;
}

void BuildFivePoints(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "FivePoints", "Five stars!", kPrize);
    ui.dialogFinish5Points = AsDialog<DialogFinish5Points>(card);
    // It covers the finish dialog's card, which stands higher.
    RectTransform& frame = RectTransform::Of(card.card.Object());
    // The shift is added to the position that the card already has, so x stays as ShadedCard left
    // it.
    frame.SetAnchoredPosition(frame.AnchoredPosition() + Vector2{0, kCardLowered});
    Showcase(card, icon::kTrophy, 340);
    Label(card, "This level is now free to play.", kSentence);
    ui.dialogFinish5Points->textQuantityRecordReward = RewardLine(card, "Each new record wins").label;
    Closing(MainButton(card, "OK"), ui);
    Confetti(card.Object());
}

}  // namespace

void BuildPrizeNotices(UserInterface& ui, Node layer) {
    BuildFivePoints(ui, layer);
    ui.dialogWildcardAwarded = BuildGift<DialogWildcardAwarded>(layer, "WildcardAwarded", "New arena!", icon::kWildcard,
                                                                "For unlocking it you get");
    ui.dialogDataUpdated = BuildGift<DialogDataUpdated>(layer, "DataUpdated", "Good news!", icon::kStar,
                                                        "The time limits have changed,\nand your records now earn");
}

}  // namespace orb
