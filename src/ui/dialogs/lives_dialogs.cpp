/*
 * Covers running out of lives, in the menu and during a run, and the award of wildcards. In the
 * menu the dialogs close through the modal stack; in a run they fade by themselves and share the
 * shell's darkening. Declining a wildcard in a run passes on to DialogNoLives, which waits for
 * LivesChangedEvent or leaves the level.
 */
#include "ui/dialogs/lives_dialogs.h"

#include "economy/economy.h"
#include "engine/ui/text.h"
#include "foundation/globals.h"
#include "foundation/sound/audio.h"
#include "play/run/game.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/user_interface.h"

namespace orb {

void DialogLowLives::OnOpen() {
    livesQuantity->text = std::to_string(Economy::lives());
    livesTitle->text = Economy::lives() == 1 ? "SPHERE LEFT!" : "SPHERES LEFT!";
}

void DialogLowLives::OnReward() {
    Audio::PlaySoundButton();
    Shell().CloseModalDialog(true);
    Shell().OnButtonNotifications();
}

void DialogLowLives::OnImprove() {
    Audio::PlaySoundButton();
}

void DialogNoLives::OnOpen() {
    Economy::LivesChangedEvent.Subscribe(this, &DialogNoLives::OnLivesChanged);
    // The callback is empty, so a tap beside the dialog does not dismiss it.
    Shell().ShowInGameDarken({}, kDarkenAlpha);
}

void DialogNoLives::OnClose() {
    Economy::LivesChangedEvent.Unsubscribe(this);
    Shell().HideInGameDarken();
}

void DialogNoLives::OnLivesChanged(int /*deltaLives*/) {
    // A change that still leaves no life keeps the run held up.
    if (Economy::lives() <= 0) return;
    Shell().FinishRespawn();
    FadeAway();
}

void DialogNoLives::OnReward() {
    Leave(Shell().dialogNotifications.Get());
}

void DialogNoLives::OnImprove() {
    Leave(nullptr);
}

void DialogNoLives::Leave(GenericDialog* openAfter) {
    Audio::PlaySoundButton();
    Shell().ExitLevel(0, openAfter);
    FadeAway();
}

void DialogNoLivesWildcard::OnOpen() {
    // Set again at each opening, since an earlier CloseDialog may have left it false.
    hideInGameDarkenOnDisable = true;
    if (Globals::appState == AppState::game) Shell().ShowInGameDarken([this] { CloseDialog(); }, 0);
}

void DialogNoLivesWildcard::OnClose() {
    if (hideInGameDarkenOnDisable) Shell().HideInGameDarken();
}

// Once the wildcard has been accepted the mode is no longer Normal, so a late tap during the fade
// does nothing here.
void DialogNoLivesWildcard::CloseDialog() {
    if (Globals::appState == AppState::menu) {
        Shell().CloseModalDialog(true);
    } else if (Globals::appState == AppState::game && Game::currentGameMode == GameMode::Normal) {
        // Must precede the fade: OnClose reads it, and would otherwise remove the darkening that
        // DialogNoLives has put up for itself.
        hideInGameDarkenOnDisable = false;
        FadeAway();
        Shell().dialogNoLives->FadeIn(true, kFadeInSeconds);
    }
}

void DialogNoLivesWildcard::OnButtonAccept() {
    Audio::PlaySoundButton();
    if (Globals::appState == AppState::game) {
        MakeRunWildcardGame();
        Shell().FinishRespawn();
        FadeAway();
    } else {
        Economy::ConsumeWildcard();
        EnterLevel(levelNumber, GameMode::NormalWildcard);
    }
}

void DialogWildcardAwarded::OnOpen() {
    // The amount owed is read before it is paid out below, so the text shows what this opening
    // brings.
    const int owed = Economy::GetWildcardsForArenaUnlock();
    infoLine2->text = owed == 1 ? "free play card." : "free play cards.";
    textQuantity->text = std::to_string(owed);
    Economy::AddWildcardsForArenaUnlock();
}

void DialogWildcardAwarded::OnButtonOk() {
    Shell().CloseModalDialog(true);
    // The unlock left the new arena in view, whose levels wait for those before them.
    Shell().scrollLevels->EaseToNextLevel();
}

}  // namespace orb
