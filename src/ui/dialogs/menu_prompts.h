#pragma once

#include "engine/core/date_time.h"
#include "ui/dialogs/shell_dialog.h"

/// What the shell opens in the menu of its own accord.
namespace orb {

class Button;
class RectTransform;
class Text;

/// Offers the store page of a sibling game: daily at first, then every three days, and once more after a visit.
class DialogCrossPromo final : public ShellDialog {
public:
    Ref<Button> buttonGo;
    Ref<Text> buttonGoLabel;

    static int GetShownCountBeforeAction();
    static int GetShownCountAfterAction();
    /// A year ago when no readable date is stored.
    static DateTime GetLastShown();
    static bool WasActionTaken();
    /// Opens the store page.
    static void TakeAction();
    static bool WillShow();

    void OnButtonGo();

private:
    void OnOpen() override;
    void OnClose() override;
    /// Opening this one leaves the text anchors as they stand.
    bool AnnouncesOpening() const override { return false; }
};

/// Tells of the points that downloaded time limits bring, and applies those settings as it opens.
class DialogDataUpdated final : public ShellDialog {
public:
    Ref<Text> textQuantity, infoLine2;

    void OnButtonOk();

private:
    void OnOpen() override;
};

/// Closing it without a choice means "later".
class DialogRateOurApp final : public ShellDialog {
public:
    void OnRateButtonClick();
    void OnDontAskMeAgain();

private:
    void OnOpen() override;
};

}  // namespace orb
