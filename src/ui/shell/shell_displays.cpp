/*
 * Shows, hides and fades the controls around the level list and those of a run. The three totals
 * serve both: they stay visible throughout, the points move to make room for other buttons, and
 * only the buttons on the totals are switched off for a run. Fades of the top menu start from the
 * alpha last set, which is kept in `alphaTopMenu`.
 */
#include "economy/economy.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"
#include "play/run/game.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/displays/counters.h"
#include "ui/displays/run_displays.h"
#include "ui/shell/shell_view.h"
#include "ui/sprite_manager.h"

namespace orb {
namespace {

// In alpha a second, so a whole fade from 0 to 1 takes 0.2 seconds.
constexpr float kTopMenuSpeed = 5;
constexpr Vector2 kPointsInMenu{320, -80};  ///< Beside the offers button, which slides away for a run.
constexpr Vector2 kPointsInRun{360, -80};   ///< Beside the pause button.

// Does nothing for a button without a child, or whose first child holds no image.
void ShowSwitch(const Button& button, const Sprite& state) {
    if (button.Object().ChildCount() == 0) return;
    if (auto* image = button.Object().Child(0).GetInTree<Image>()) image->sprite = state;
}

}  // namespace

// Syncing, fading and switching all go through this list, so a total that is added here takes part
// in each of them.
std::vector<DisplayCounter*> ShellView::Totals() const {
    return {&*displayAllPoints, &*displayAllLives, &*displayAllWildcards};
}

void ShellView::SyncDisplays(bool state) {
    for (DisplayCounter* total : Totals()) total->SetSyncWithEconomy(state);
}

void ShellView::SyncDisplaysOnce() {
    for (DisplayCounter* total : Totals()) total->SyncWithEconomyOnce();
}

void ShellView::SetTopMenuAlpha(float alpha) {
    alphaTopMenu = alpha;
    const auto fade = [&](GenericDialog& display) {
        // Otherwise the display would change its size along with its alpha.
        display.scaleWithAlpha = false;
        display.SetAlpha(alpha);
    };
    for (DisplayCounter* total : Totals()) fade(*total);
    fade(*buttonNotifications);
    for (const auto& button : {buttonMusic, buttonSound, buttonHelp}) {
        button->Object().GetOrAdd<CanvasGroup>().alpha = alpha;
    }
}

void ShellView::SetTopMenuInteractable(bool interactable) {
    for (DisplayCounter* total : Totals()) total->button->interactable = interactable;
    for (const auto& button : {buttonMusic, buttonSound, buttonHelp, buttonNotifications->button}) {
        button->interactable = interactable;
    }
}

// The time depends on the distance left: from 0.4 to 1 at a speed of 5 takes 0.12 seconds. A fade
// that is turned around halfway therefore keeps its pace.
void ShellView::FadeTopMenu(float alpha, float speed) {
    StopFadeTopMenu();
    // There is no distance to fade, but the alpha is still applied to each part.
    if (alpha == alphaTopMenu) return SetTopMenuAlpha(alpha);
    const auto show = [this](float value) { SetTopMenuAlpha(value); };
    tweenFadeTopMenu = Tween::FromTo(this, show, alphaTopMenu, alpha, std::abs(alpha - alphaTopMenu) / speed);
    // Unscaled, so that the fade does not depend on the game's time scale.
    tweenFadeTopMenu.SetEase(Ease::Linear).SetUnscaled();
}

void ShellView::FadeInTopMenu() {
    SetTopMenuInteractable(true);
    FadeTopMenu(1, kTopMenuSpeed);
}

// Taps are refused from the start of the fade, not from its end; FadeInTopMenu likewise accepts
// them at once.
void ShellView::FadeOutTopMenu() {
    SetTopMenuInteractable(false);
    FadeTopMenu(0, kTopMenuSpeed);
}

void ShellView::UpdateImageButtonSound(Button& button) {
    const SpriteManager& sprites = SpriteManager::Sprites();
    ShowSwitch(button, Audio::isEnabledSound() ? sprites.spriteSoundOn : sprites.spriteSoundOff);
}

void ShellView::UpdateImageButtonMusic(Button& button) {
    const SpriteManager& sprites = SpriteManager::Sprites();
    ShowSwitch(button, Audio::isEnabledMusic() ? sprites.spriteMusicOn : sprites.spriteMusicOff);
}

void ShellView::SetMenuControlsShown(bool shown) {
    for (const auto& backing : {topLine, background}) SetShown(*backing, shown);
    for (const auto& button : {buttonSound, buttonMusic, buttonHelp}) SetShown(*button, shown);
    // Switches the button component and not its object, so that the number stays visible during a
    // run.
    for (DisplayCounter* total : Totals()) total->button->SetEnabled(shown);
}

void ShellView::ShowMenuControls() {
    SetMenuControlsShown(true);
    // The switches are read from Audio at each showing, so a change made elsewhere in the meantime
    // is picked up.
    UpdateImageButtonSound(*buttonSound);
    UpdateImageButtonMusic(*buttonMusic);
    for (DisplayCounter* total : Totals()) SetShown(*total, true);
    displayAllPoints->rectTransform().SetAnchoredPosition(kPointsInMenu);
    displayAllLives->StopMinusOne();
}

void ShellView::HideMenuControls() {
    SetMenuControlsShown(false);
    // The scroll may have left it faded, and a run shows the totals too.
    FadeInTopMenu();
}

void ShellView::ShowRunControls() {
    displayAllPoints->rectTransform().SetAnchoredPosition(kPointsInRun);
    for (const auto& button : {buttonPause, buttonReset}) SetShown(*button, true);
    displayGameTime->Show();
}

void ShellView::HideRunControls() {
    // The menu button is included, although ShowRunControls does not show it.
    for (const auto& button : {buttonPause, buttonReset, buttonMenu}) SetShown(*button, false);
    displayGameTime->Hide();
    displayGamePoints->Hide();
    displayGameBestTime->Hide();
    SetShown(*displayWildcardGame, false);
}

// Clears what the last attempt left and then shows either the points or the best time, not both. A
// level without data leaves the displays as they are.
void ShellView::ShowGoalOfLevel(int levelNumber) {
    const LevelData* level = Economy::GetLevelData(levelNumber);
    if (!level) return;
    displayGameTime->Reset();
    displayGamePoints->Reset();
    displayGameBestTime->Reset();
    if (level->HasAllPoints()) {
        displayGamePoints->Hide();
        displayGameBestTime->Show();
        // Has to follow the Reset above, which would otherwise wipe the record.
        displayGameBestTime->SetTime(level->record);
    } else {
        displayGameBestTime->Hide();
        displayGamePoints->Show();
    }
    // Depends on the current mode, which must be set before this is called.
    SetShown(*displayWildcardGame, Game::currentGameMode == GameMode::NormalWildcard);
}

}  // namespace orb
