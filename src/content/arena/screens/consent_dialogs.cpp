/*
 * Builds the welcome card, which asks for consent and age, and the card for an answer that could
 * not be sent. Pieces are stored in the dialogs' fields, and the dialogs in the user interface,
 * for later code to reach. Accepting goes to the user interface, while the age box and the privacy
 * link go to the dialog itself.
 */
#include "ui/dialogs/consent_dialogs.h"

#include "content/arena/screens/pieces.h"

namespace orb {

using namespace kit;

namespace {

// The row as a whole is the button, so a tap on the sentence counts as one on the box.
void BuildAgeBox(DialogConsent& dialog, Node card) {
    const ButtonView row = Tappable(AsRow(Plate(card, color::kRecess), space::kGap, Padding::Symmetric(48, 20)));
    dialog.toggleAge = row.Named("ConfirmAge").Bind(dialog, &DialogConsent::OnAgeToggle).WithSound();
    dialog.spriteToggleOn = icon::kTick;
    dialog.spriteToggleOff = Sprite("icons/tick_empty");
    // Starts unticked, with the sprite set just above, so that line has to come first.
    dialog.imageToggleAge = Icon(row, dialog.spriteToggleOff, 110);
    Label(row, "I am at least 16 years old", kSentence);
}

}  // namespace

void BuildConsentDialogs(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "ConsentDialog", "Welcome!", {.width = 1300});
    auto& dialog = AsDialog<DialogConsent>(card);
    ui.dialogConsent = dialog;
    Logo(card, 640);
    Label(card, "Do you agree that Orbfall keeps your\nprogress and an identifier of this device?", kSentence);
    BuildAgeBox(dialog, card);
    dialog.buttonOk = MainButton(card, "Accept").Bind(ui, &UserInterface::OnButtonConsent).WithSound();
    QuietButton(card, "Privacy policy").Width(480).Bind(dialog, &DialogConsent::OnPrivacyLink);

    const PopupView trouble = ShadedCard(layer, "ConsentError", "No connection", {.width = 1200, .ribbon = tone::kRed});
    auto& error = AsDialog<DialogConsentError>(trouble);
    ui.dialogConsentError = error;
    error.labelTitle = trouble.title;
    error.labelDescription = Notice(ui, trouble, Sprite("icons/offline"),
                                    "Your answer could not be sent.\nCheck your connection and try again.");
}

}  // namespace orb
