/*
 * Ties the OK button to the age box, which starts unticked at each opening.
 */
#include "ui/dialogs/consent_dialogs.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/service_settings.h"

namespace orb {

void DialogConsent::OnPrivacyLink() {
    OpenPrivacyNotice();
}

void DialogConsent::SetInteractable(bool state) {
    buttonOk->SetEnabled(state);
    toggleAge->SetEnabled(state);
    // Whatever state is passed, OK ends with interactable equal to the tick, so enabling the
    // buttons cannot stand in for it.
    UpdateOkButton();
}

void DialogConsent::SetAgeConfirmed(bool confirmed) {
    ageConfirmed = confirmed;
    UpdateAgeToggle();
    UpdateOkButton();
}

void DialogConsent::UpdateAgeToggle() {
    imageToggleAge->sprite = ageConfirmed ? spriteToggleOn : spriteToggleOff;
}

void DialogConsent::UpdateOkButton() {
    buttonOk->interactable = ageConfirmed;
}

}  // namespace orb
