/*
 * Builds the help dialog from a table of pages, with a row of dots and a button for the next page.
 * The pictures share one fixed box and the sentences another, so pages lie on top of one another.
 * The dialog gets them as lists, from which it has to show one page at a time.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/dialog_help.h"

namespace orb {

using namespace kit;

namespace {

struct HelpPage {
    const char* picture;
    const char* text;
};

constexpr HelpPage kPages[] = {
    {"help/steering", "Drag anywhere to roll the ball.\nStay on the track and reach the finish!"},
    {"help/stars", "The faster you finish, the more stars you win.\nStars unlock new arenas."},
    {"help/lives", "A start costs a life, and so does a fall.\nA fall takes you back to the last checkpoint."},
    {"help/wildcards", "With a free play card a level costs no lives.\nWin all five stars, and it is free for good!"},
};

}  // namespace

void BuildHelpDialog(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "HelpDialog", "How to play", {.width = 1400});
    auto& dialog = AsDialog<DialogHelp>(card);
    ui.dialogHelp = dialog;
    dialog.scaleWithAlpha = true;
    // The help button must be stored in the user interface before this runs, as it is read through
    // here.
    dialog.pivotRect = RectTransform::Of(ui.buttonHelp->Object());
    Closing(card.CloseButton(), ui);

    const Node stage = Box(card, "Pictures").Size(1200, 600);
    const Node words = Box(card, "Words").Size(1260, 140);
    const Node dots = Row(card, 20);
    // The three lists grow together, so index 2 is the page about lives in each of them.
    for (const HelpPage& page : kPages) {
        dialog.helpImages.push_back(Picture(stage, Sprite(page.picture)).Fill());
        dialog.helpLabels.push_back(Label(words, page.text, kSentence));
        dialog.pageImages.push_back(Icon(dots, skin::Round(tone::kTeal), 44));
    }
    const TextButtonView next = MainButton(card, "Next").Bind(dialog, &DialogHelp::OnButtonNext);
    dialog.buttonNext = next;
    dialog.buttonNextLabel = next.label;
}

}  // namespace orb
