#pragma once

#include "engine/ui/sprite.h"
#include "ui/dialogs/shell_dialog.h"

namespace orb {

class Button;
class Image;
class Text;

/// Asks for consent, which can be given once the age box is ticked. Only the shell closes it.
class DialogConsent final : public ShellDialog {
public:
    Ref<Button> buttonOk, toggleAge;
    Ref<Image> imageToggleAge;
    Sprite spriteToggleOn, spriteToggleOff;

    DialogConsent() { closeWithClickOutside = false; }

    void OnAgeToggle() { SetAgeConfirmed(!ageConfirmed); }
    void OnPrivacyLink();
    void SetInteractable(bool state);

private:
    void OnOpen() override { SetAgeConfirmed(false); }
    void SetAgeConfirmed(bool confirmed);
    void UpdateAgeToggle();
    void UpdateOkButton();

    bool ageConfirmed = false;
};

/// Says that the consent could not be sent.
class DialogConsentError final : public GenericDialog {
public:
    Ref<Text> labelTitle, labelDescription;
};

}  // namespace orb
