/*
 * Turns enabling and disabling into OnOpen and OnClose, and gives the dialogs shared steps for
 * waiting, starting a level and spending a wildcard.
 */
#include "ui/dialogs/shell_dialog.h"

#include "economy/economy.h"
#include "foundation/globals.h"
#include "play/run/game.h"
#include "ui/displays/run_displays.h"
#include "ui/user_interface.h"

namespace orb {

void ShellDialog::OnEnable() {
    if (Globals::IsStartingUp()) return;
    OnOpen();
    // Raised after OnOpen, so listeners find the dialog already filled.
    if (AnnouncesOpening()) FireDialogEnabledEvent();
}

void ShellDialog::OnDisable() {
    // The shell may already be gone when the scene is taken down.
    if (!Globals::IsStartingUp() && UserInterface::GetInstance()) OnClose();
}

UserInterface& ShellDialog::Shell() {
    return *Ref<UserInterface>(UserInterface::GetInstance());
}

void ShellDialog::ShowWaiting() {
    constexpr float kAlpha = 0.8f;
    Shell().ShowLoading(0, kAlpha);
}

void ShellDialog::HideWaiting() {
    constexpr float kSeconds = 0.2f;
    Shell().HideLoading(kSeconds);
}

void ShellDialog::EnterLevel(int levelNumber, GameMode mode) {
    Shell().CloseModalDialog(false);
    Shell().StartLevel(levelNumber, mode);
}

// For a run in progress only: it changes the current mode and shows the wildcard sign, but starts
// nothing. The caller makes sure that a wildcard is there to spend.
void ShellDialog::MakeRunWildcardGame() {
    Economy::ConsumeWildcard();
    Game::currentGameMode = GameMode::NormalWildcard;
    Shell().displayWildcardGame->Object().SetActive(true);
}

}  // namespace orb
