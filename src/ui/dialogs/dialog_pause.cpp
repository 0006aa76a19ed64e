/*
 * Handles the choices a player has while a run is paused. Resuming, by button, by a tap outside or
 * after turning the run into a wildcard game, goes through CloseDialog, which unpauses. Quitting
 * and restarting hand the run to the shell instead and only fade the dialog.
 */
#include "ui/dialogs/dialog_pause.h"

#include "economy/economy.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "play/run/game.h"
#include "ui/user_interface.h"
#include "ui/widgets/readouts.h"

namespace orb {

void DialogPause::OnOpen() {
    title->text = LevelTitle(Game::currentLevelNumber);
    Shell().UpdateImageButtonSound(*buttonSound);
    Shell().UpdateImageButtonMusic(*buttonMusic);
    // An alpha of 0 adds no darkness; the layer is there for its tap callback.
    Shell().ShowInGameDarken([this] { CloseDialog(); }, 0);
}

void DialogPause::OnClose() {
    Shell().HideInGameDarken();
}

void DialogPause::CloseDialog() {
    // While this fades a tap can still land beside it, and a second unpause would restore the pause.
    if (Game::gameState != GameState::Paused) return;
    Game::Unpause(true);
    FadeAway();
}

void DialogPause::OnButtonPlay() {
    Audio::PlaySoundButton();
    CloseDialog();
}

void DialogPause::OnButtonQuit() {
    Audio::PlaySoundButton();
    Shell().ExitLevel(0, nullptr);
    FadeAway();
}

void DialogPause::OnButtonRestart() {
    Audio::PlaySoundButton();
    Shell().OnRestartGame();
    FadeAway();
}

void DialogPause::OnButtonPlayWildcard() {
    Audio::PlaySoundButton();
    UserInterface& shell = Shell();
    // This is tested before the stock, so a run that is already free never costs a second
    // wildcard. Both refusals leave the pause in place.
    if (Game::currentGameMode == GameMode::NormalWildcard) {
        shell.OpenModalDialog(*shell.dialogGameAlreadyWildcard, false);
    } else if (Economy::wildcards() < 1) {
        shell.OpenModalDialog(*shell.dialogNoWildcards, false);
    } else {
        // The mode changes while the run is still paused, so play resumes as a wildcard game.
        MakeRunWildcardGame();
        CloseDialog();
    }
}

}  // namespace orb
