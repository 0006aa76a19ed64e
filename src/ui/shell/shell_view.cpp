/*
 * Keeps the stack of modal dialogs and draws what lies over the screen: the black, the loading
 * image, the darkening of a run and the checkpoint label. A single closer button serves the whole
 * stack and is moved behind whichever dialog is on top. The black screen has one tween and one
 * delayed routine, and a direct fade stops both, so the latest request wins. The flows wait on its
 * actual alpha through IsScreenBlack.
 */
#include "ui/shell/shell_view.h"

#include "engine/anim/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/generic_dialog.h"
#include "ui/level_select/scroll_levels.h"

namespace orb {
namespace {

constexpr float kDialogFadeOut = 0.05f;
// A little under 1, so that a loop waiting for the black does not hang on a rounding error.
constexpr float kBlackEnough = 0.99f;

}  // namespace

void ShellView::SetShown(Component& part, bool shown) {
    part.Object().SetActive(shown);
}

GenericDialog* ShellView::TopModalDialog() const {
    return currentModalDialogs.empty() ? nullptr : currentModalDialogs.back().Get();
}

void ShellView::OpenModalDialog(GenericDialog& dialog, bool /*overCurrentDialog*/) {
    scrollLevels->StopHighlightNextLevel();
    // A dialog that is open already moves to the top and is not entered twice: with A below B,
    // opening A again leaves B below A.
    std::erase(currentModalDialogs, Ref<GenericDialog>(dialog));
    currentModalDialogs.push_back(dialog);
    PutCloserBehind(dialog);
    dialog.FadeIn(true, kDialogFadeIn);
}

void ShellView::CloseModalDialog(bool startHighlight) {
    GenericDialog* closing = TopModalDialog();
    if (!closing || closing->isBusy) return;
    // Leaves the stack before its fade ends, so TopModalDialog at once names the one beneath.
    currentModalDialogs.pop_back();
    closing->FadeOut(true, kDialogFadeOut);
    if (GenericDialog* beneath = TopModalDialog()) return PutCloserBehind(*beneath);
    SetShown(*outsideCloserDialogs, false);
    if (startHighlight) scrollLevels->StartHighlightNextLevel();
}

void ShellView::PutCloserBehind(GenericDialog& dialog) {
    SceneObject& closer = outsideCloserDialogs->Object();
    // Sibling indices count within one parent, so the closer must first share the dialog's.
    closer.SetParent(dialog.Object().Parent(), Keep::LocalPose);
    // Going to 0 first makes the sum below hold wherever the closer stood before. If the dialog is
    // then at 4, the closer goes to 3 and the dialog stays at 4. The dialog is at least at 1 by
    // then, so the result cannot be negative.
    closer.SetSiblingIndex(0);
    closer.SetSiblingIndex(dialog.Object().SiblingIndex() - 1);
    closer.SetActive(true);
    outsideCloserDialogs->interactable = dialog.closeWithClickOutside;
}

void ShellView::FadeBlackScreen(float alpha, float duration) {
    // Also drops a delayed fade that has not begun, which would otherwise start later and undo
    // this one.
    StopFadeBlackScreen();
    StartBlackFade(alpha, duration);
}

// Leaves `delayedBlackFade` alone, because the delayed routine itself calls this.
void ShellView::StartBlackFade(float alpha, float duration) {
    tweenFadeBlackScreen.Kill();
    blackScreen->SetEnabled(true);
    tweenFadeBlackScreen = tween::Fade(*blackScreen, alpha, duration).SetEase(Ease::Linear).SetUnscaled();
    // A clear screen is switched off altogether, while one with some alpha left stays enabled.
    tweenFadeBlackScreen.OnComplete([this, alpha] { blackScreen->SetEnabled(alpha != 0); });
    // The alpha must be in place on return: TurnDarkenIntoBlack is followed by another fade, which
    // kills this tween and starts from the alpha it finds.
    if (duration == 0) tweenFadeBlackScreen.Complete();
}

// Until the wait is over, a fade that is already running goes on.
void ShellView::FadeBlackScreenDelayed(float alpha, float duration, float delay) {
    delayedBlackFade.Stop();
    delayedBlackFade = StartRoutine(FadeBlackScreenDelayedCo(alpha, duration, delay));
}

Routine ShellView::FadeBlackScreenDelayedCo(float alpha, float duration, float delay) {
    if (delay > 0) co_await RealSeconds{delay};
    co_await NextFrame{};
    co_await EndOfFrame{};
    StartBlackFade(alpha, duration);
}

void ShellView::StopFadeBlackScreen() {
    delayedBlackFade.Stop();
    tweenFadeBlackScreen.Kill();
}

bool ShellView::IsScreenBlack() const {
    return blackScreen->color.a >= kBlackEnough;
}

void ShellView::ShowLoading(float fadeDuration, float alpha) {
    FadeBlackScreen(alpha, fadeDuration);
    SetShown(*loadingImage, true);
}

void ShellView::HideLoading(float fadeDuration) {
    FadeBlackScreen(0, fadeDuration);
    SetShown(*loadingImage, false);
}

void ShellView::ShowInGameDarken(Action call, float alpha) {
    HideInGameDarken();
    outsideCloserInGame->Object().SetActive(true).Require<Image>().color.a = alpha;
    if (!call) return;
    outsideCloserInGame->interactable = true;
    // Once only: the dialog takes a moment to fade, and a second tap must not close it again.
    darkenTap = outsideCloserInGame->onClick.Subscribe(this, [this, call = std::move(call)] {
        outsideCloserInGame->interactable = false;
        call();
    });
}

void ShellView::HideInGameDarken() {
    darkenTap.End();
    outsideCloserInGame->interactable = false;
    outsideCloserInGame->Object().SetActive(false).Require<Image>().color.a = 0;
}

// Takes the stronger of the two: a darkening of 0.6 over a black of 0.2 starts the black at 0.6.
// The alpha has to be read before HideInGameDarken sets it to 0.
void ShellView::TurnDarkenIntoBlack() {
    FadeBlackScreen(std::max(outsideCloserInGame->Object().Require<Image>().color.a, blackScreen->color.a), 0);
    HideInGameDarken();
}

void ShellView::ShowCheckpointLabel() {
    constexpr Vector2 kFrom{0, 300}, kTo{0, 400};
    constexpr float kFirstScale = 0.25f, kSeconds = 0.6f, kFadeStart = 0.3f, kFadeSeconds = 0.25f;
    Text& label = *labelCheckpoint;
    label.Object().SetActive(true).SetLocalScale(kOne * kFirstScale);
    label.Transform().SetAnchoredPosition(kFrom);
    label.SetEnabled(true);
    label.color.a = 1;

    // A second checkpoint soon after the first starts the motion anew; the old one must not go on
    // moving the label or switch it off.
    checkpointMotion.Kill();
    checkpointMotion = Sequence(&label)
                           .Append(tween::Scale(label.Object(), 1, kSeconds).SetEase(Ease::OutSine))
                           .Join(tween::MoveAnchored(label.Transform(), kTo, kSeconds).SetEase(Ease::Linear))
                           .Insert(kFadeStart, tween::Fade(label, 0, kFadeSeconds).SetEase(Ease::OutSine));
    checkpointMotion.SetUnscaled().OnComplete([&label] { label.SetEnabled(false); });
}

// Rests for a second, jumps to the larger scale and shrinks back, over and over. With `scaleInit`
// 1 and `scaleTo` 1.2 it goes from 1.2 to 1 in half a second, once every 1.5 seconds.
void ShellView::StartHighlighting(RectTransform& targetRect, float scaleTo, float scaleInit) {
    constexpr float kRestSeconds = 1, kShrinkSeconds = 0.5f;
    StopHighlighting(scaleInit);
    highlightRect = targetRect;
    SetHightlightScale(scaleInit);
    const auto scale = [this](float value) { SetHightlightScale(value); };
    highlightSequence = Sequence(this).AppendInterval(kRestSeconds);
    highlightSequence.Append(
        Tween::FromTo(this, scale, scaleInit * scaleTo, scaleInit, kShrinkSeconds).SetEase(Ease::OutCubic));
    highlightSequence.SetLoops(kForever);
}

void ShellView::StopHighlighting(float scaleInit) {
    highlightSequence.Kill();
    // Must come before the target is let go, since SetHightlightScale does nothing without one.
    SetHightlightScale(scaleInit);
    highlightRect = nullptr;
}

void ShellView::SetHightlightScale(float scale) {
    if (highlightRect) highlightRect->Object().SetLocalScale(kOne * scale);
}

}  // namespace orb
