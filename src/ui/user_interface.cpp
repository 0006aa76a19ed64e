/*
 * Turns taps, the Back key, scrolling and moves between foreground and background into actions of
 * the shell. Whether touch is active is one static flag, which both the Back key and the catching
 * of touches obey; the catch itself is passed on through ArenaLink. Pausing and resetting go
 * through CanPause, so a press at the wrong moment does nothing. OnFirstFrame sets up the links
 * and events, and Init puts the menu into its first state.
 */
#include "ui/user_interface.h"

#include "engine/platform/input.h"
#include "engine/scene/engine.h"
#include "foundation/globals.h"
#include "foundation/sound/audio.h"
#include "play/named_instance.h"
#include "play/run/arena_link.h"
#include "play/run/game.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/consent_dialogs.h"
#include "ui/dialogs/dialog_help.h"
#include "ui/dialogs/dialog_notifications.h"
#include "ui/dialogs/dialog_pause.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/level_select/scroll_rect_controller.h"

namespace orb {
namespace {

constexpr float kBadgeDelayOnResume = 0.3f;

}  // namespace

UserInterface* UserInterface::GetInstance() {
    return NamedInstance<UserInterface>("UI");
}

void UserInterface::SetTouchActive(bool active) {
    m_touchActive = active;
    // The flag changes even where there is no shell; UiInput is then left as it is.
    if (GetInstance()) UiInput::SetEnabled(active);
}

void UserInterface::TouchCatch(bool catched) {
    ArenaLink::touchCatched = catched;
}

void UserInterface::OnFirstFrame() {
    ArenaLink::shell = this;
    ListenToRun();
    ScrollRectController::ScrollArrivedEvent.Subscribe(this, &UserInterface::OnScrollingFinish);
    ScrollRectController::ScrollDragEndEvent.Subscribe(this, &UserInterface::OnScrollingFinish);
}

void UserInterface::Init() {
    HideRunControls();
    ShowMenuControls();
    SyncDisplays(true);
    if (const auto level = scrollLevels->GetHighlightLevel()) scrollLevels->JumpToLevel(*level);
}

// The loader makes the shell before the run, so this sees a press before the ball does.
void UserInterface::OnFrame() {
    const PointerState pointer = Input::Pointer();
    // With input off too: a first move would call off the respawn that is on its way.
    if (pointer.pressed) TouchCatch(!touchActive() || UiInput::IsOverUi(pointer.position));
    // The frame of the release still counts as caught; the catch ends on the first frame with
    // neither a hold nor a release.
    if (!pointer.held && !pointer.released) TouchCatch(false);
    if (Input::Keyboard(Key::Back).pressed) OnBackKey();
}

void UserInterface::OnBackKey() {
    if (!touchActive() || transition.IsRunning()) return;
    if (const GenericDialog* top = TopModalDialog()) {
        // Consent has to be answered, so Back is swallowed while its dialog is on top instead of
        // falling through to the quit below.
        if (top != dialogConsent.Get()) CloseModalDialog(true);
    } else if (Globals::appState == AppState::menu) {
        Engine::Current().RequestQuit();
    } else if (Game::gameState == GameState::Paused) {
        dialogPause->CloseDialog();
    } else {
        // OnButtonPause checks CanPause itself, so Back does nothing here while the ball is dying.
        OnButtonPause();
    }
}

void UserInterface::OnScrollingFinish() {
    const bool isPromoInView = Globals::appState == AppState::menu && scrollLevels->IsArenaCrossPromoFullyVisible();
    isPromoInView ? FadeOutTopMenu() : FadeInTopMenu();
}

bool UserInterface::CanPause() {
    using enum GameState;
    const GameState state = Game::gameState;
    return Globals::appState == AppState::game && !Game::dying() &&
           (state == Playing || state == ReadyToStart || state == ReadyToContinue);
}

void UserInterface::OnButtonPause() {
    if (!CanPause()) return;
    Audio::PlaySoundButton();
    Game::Pause();
    dialogPause->FadeIn(true, kDialogFadeIn);
}

void UserInterface::OnButtonMenu() {
    Audio::PlaySoundButton();
    ExitLevel(0, nullptr);
}

void UserInterface::OnButtonReset() {
    if (!CanPause()) return;
    Audio::PlaySoundButton();
    OnResetGame();
}

void UserInterface::OnButtonSound(Button& button) {
    Audio::ToggleSound();
    UpdateImageButtonSound(button);
    // The click follows the toggle, so it is played under the new setting.
    Audio::PlaySoundButton();
}

void UserInterface::OnButtonMusic(Button& button) {
    Audio::PlaySoundButton();
    Audio::SetEnabledMusic(!Audio::isEnabledMusic());
    Audio::ToggleMusic();
    UpdateImageButtonMusic(button);
}

void UserInterface::OnButtonNotifications() {
    OpenModalDialog(*dialogNotifications, false);
}

void UserInterface::OnButtonHelp() {
    OpenModalDialog(*dialogHelp, false);
}

void UserInterface::OnDisplayLives() {
    Audio::PlaySoundButton();
}

void UserInterface::OnBackground(bool inBackground) {
    // Before the first move the clock is not running, so there is nothing to lose.
    if (inBackground && CanPause() && Game::gameState != GameState::ReadyToStart) {
        Game::Pause();
        // Comes up without the fade that OnButtonPause gives it.
        dialogPause->Hide();
        dialogPause->Show();
    }
    // The rest concerns the bare menu: the highlight stops on leaving and starts again on return,
    // unless one is already running.
    if (Globals::appState != AppState::menu || TopModalDialog()) return;
    if (inBackground) return scrollLevels->StopHighlightNextLevel();
    buttonNotifications->RefreshBadge(kBadgeDelayOnResume);
    if (!IsHighlighting()) scrollLevels->StartHighlightNextLevel();
}

}  // namespace orb
