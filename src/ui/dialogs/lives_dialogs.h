#pragma once

#include "ui/dialogs/shell_dialog.h"

namespace orb {

class Text;

/// Warns in the menu that few lives are left, or none.
class DialogLowLives final : public ShellDialog {
public:
    Ref<Text> livesQuantity, livesTitle;

    void OnReward();
    void OnImprove();

private:
    void OnOpen() override;
};

/// Holds up a run that has no life to go on with, until one arrives or the player leaves.
class DialogNoLives final : public ShellDialog {
public:
    void OnReward();
    void OnImprove();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnLivesChanged(int deltaLives);
    void Leave(GenericDialog* openAfter);
};

/// Offers a wildcard in place of the missing life, in the menu or in a run.
class DialogNoLivesWildcard final : public ShellDialog {
public:
    int levelNumber = 0;  ///< What is started when the offer is taken in the menu.

    void CloseDialog();
    void OnButtonAccept();

private:
    void OnOpen() override;
    void OnClose() override;

    bool hideInGameDarkenOnDisable = true;  ///< False while the darkening passes on to `DialogNoLives`.
};

/// Pays the wildcards that are owed for unlocked arenas, as it opens.
class DialogWildcardAwarded final : public ShellDialog {
public:
    Ref<Text> textQuantity, infoLine2;

    void OnButtonOk();

private:
    void OnOpen() override;
};

}  // namespace orb
