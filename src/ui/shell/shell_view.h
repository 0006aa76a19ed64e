#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "ui/shell/shell_parts.h"

namespace orb {

class DisplayCounter;
class RectTransform;

/// What the shell shows: the stack of modal dialogs, the overlays, the top menu and the displays of a run. It decides
/// nothing; `UserInterface` has the flows.
class ShellView : public Component, public ShellParts {
public:
    // Modal dialogs

    void OpenModalDialog(GenericDialog& dialog, bool overCurrentDialog);
    /// Does nothing while the top one is busy. `startHighlight` is for when it was the last.
    void CloseModalDialog(bool startHighlight);
    void OnButtonDialogsOutsideCloser() { CloseModalDialog(true); }
    /// Null when none is open.
    GenericDialog* TopModalDialog() const;

    // Overlays. They fade in real time, and a newer fade replaces an older one.

    void FadeBlackScreen(float alpha, float duration);
    /// Waits for at least one more frame to be drawn first.
    void FadeBlackScreenDelayed(float alpha, float duration, float delay);
    void StopFadeBlackScreen();
    void ShowLoading(float fadeDuration, float alpha);
    void HideLoading(float fadeDuration);
    /// `call` is what a tap on the darkness does; without one it only blocks.
    void ShowInGameDarken(Action call, float alpha);
    void HideInGameDarken();
    void ShowCheckpointLabel();
    void HideCheckpointLabel() {}

    // The top menu and the displays (shell_displays.cpp)

    /// Whether the three totals follow the economy. They do not while a gain is being counted in.
    void SyncDisplays(bool state);
    void SyncDisplaysOnce();
    void SetTopMenuAlpha(float alpha);
    void SetTopMenuInteractable(bool interactable);
    /// `speed` is in alpha a second.
    void FadeTopMenu(float alpha, float speed);
    void FadeInTopMenu();
    void FadeOutTopMenu();
    void StopFadeTopMenu() { tweenFadeTopMenu.Kill(); }
    void UpdateImageButtonSound(Button& button);
    void UpdateImageButtonMusic(Button& button);

    // The pulse that points at the next level

    void StartHighlighting(RectTransform& targetRect, float scaleTo, float scaleInit);
    void StopHighlighting(float scaleInit);
    void SetHightlightScale(float scale);
    bool IsHighlighting() const { return highlightSequence.IsActive(); }

protected:
    static constexpr float kDialogFadeIn = 0.08f;

    static void SetShown(Component& part, bool shown);
    bool IsScreenBlack() const;
    /// The black screen takes over from the darkening, without a jump.
    void TurnDarkenIntoBlack();

    void ShowMenuControls();
    void HideMenuControls();
    void ShowRunControls();
    void HideRunControls();
    /// The best time on a level that has all its points, or else the points still to be won.
    void ShowGoalOfLevel(int levelNumber);

private:
    void PutCloserBehind(GenericDialog& dialog);
    Routine FadeBlackScreenDelayedCo(float alpha, float duration, float delay);
    void StartBlackFade(float alpha, float duration);
    std::vector<DisplayCounter*> Totals() const;
    void SetMenuControlsShown(bool shown);

    std::vector<Ref<GenericDialog>> currentModalDialogs;  ///< Bottom first.
    Tween tweenFadeBlackScreen;
    RoutineHandle delayedBlackFade;
    Subscription darkenTap;
    Sequence checkpointMotion;
    Tween tweenFadeTopMenu;
    float alphaTopMenu = 1;
    Sequence highlightSequence;
    Ref<RectTransform> highlightRect;
};

}  // namespace orb
